// Lets a dialog's code have the shape of the dialog:
//
//     setLayout(Column({Form({{"Size", SizeEdit}, {"Width", WidthEdit}}),
//                       Row({NoShadeCheck, Stretch})}));
//
// The tab order is the order in which the controls are written.
#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

#include <variant>
#include <vector>

/// Empty room that takes up what is left over.
inline constexpr struct TStretch {
} Stretch;

using TLayoutItem = std::variant<QWidget*, QLayout*, TStretch>;

struct TFormRow {
    QString label;
    TLayoutItem field;
    QString labelName = {};
};

QBoxLayout* Row(const std::vector<TLayoutItem>& items);
QBoxLayout* Column(const std::vector<TLayoutItem>& items);

/// Labels on the left, their fields on the right.
QFormLayout* Form(const std::vector<TFormRow>& rows);

/// A label above its field.
QBoxLayout* Labelled(const QString& label, TLayoutItem field);

QGroupBox* Group(const QString& title, QLayout* contents, const QString& name = {});
