// The File menu's commands that hand a document to another program, or convert it on its way in or out.
#pragma once

class TMainForm;

void SavewithoutHTMLTags1Click(TMainForm& form);
void TestHTMLDocument1Click(TMainForm& form);
void OpenRTFFile1Click(TMainForm& form);
