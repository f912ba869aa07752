// The File menu's commands that create, open, save and print documents.
#pragma once

class TMainForm;

void FileNewItemClick(TMainForm& form);
void NewwithDocumentTemplate1Click(TMainForm& form);
void FileOpenItemClick(TMainForm& form);
void InsertFile1Click(TMainForm& form);
void FileSaveAsItemClick(TMainForm& form);
void SaveAsUnix1Click(TMainForm& form);
void Print1Click(TMainForm& form);
