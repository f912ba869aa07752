// The program's pictures. They are drawn, so they are sharp at any size.
#pragma once

#include <QIcon>

/// Draws into a square of 20 by 20.
using TPicture = void (*)(QPainter& painter);

QIcon ToIcon(TPicture picture);

void ProgramPicture(QPainter& painter);
void NewPicture(QPainter& painter);
void OpenPicture(QPainter& painter);
void SavePicture(QPainter& painter);
void CutPicture(QPainter& painter);
void CopyPicture(QPainter& painter);
void PastePicture(QPainter& painter);
void UndoPicture(QPainter& painter);
void ExitPicture(QPainter& painter);
