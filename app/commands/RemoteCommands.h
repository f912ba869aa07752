// The File menu's commands that go over the network.
#pragma once

class TMainForm;

void OpenURL1Click(TMainForm& form);
void OpenRemote1Click(TMainForm& form);
void SaveAsRemote1Click(TMainForm& form);
