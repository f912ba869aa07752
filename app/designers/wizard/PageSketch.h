#pragma once

#include <QWidget>

/// The builder's pages, in their order.
enum class TWizardStep { Intro, Title, Image, Text, Links, Save };

/// The picture beside the builder's pages: a home page in outline, on which the part in hand stands out.
class TPageSketch : public QWidget {
    Q_OBJECT

public:
    TPageSketch();

    void ShowStep(TWizardStep step);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor InkOf(TWizardStep part) const;

    TWizardStep FStep = TWizardStep::Intro;
};
