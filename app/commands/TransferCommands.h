// The File menu's commands that take a document out of the editor, or bring one in from elsewhere.
#pragma once

class TMainForm;

void SavewithoutHTMLTags1Click(TMainForm& form);
void TestHTMLDocument1Click(TMainForm& form);
void OpenRTFFile1Click(TMainForm& form);
