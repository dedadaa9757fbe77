#pragma once
// The foot every input frame of the 3D editor shares: the red line that says
// why an edit was refused, and the row of its buttons.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>

namespace modeleditor {

inline QLabel* NuovoMessaggioFrame()
{
    auto* m = new QLabel;
    m->setWordWrap(true);
    m->setStyleSheet("color: #a00000");
    return m;
}

inline QHBoxLayout* RigaPulsantiFrame(std::initializer_list<QPushButton*> pulsanti)
{
    auto* r = new QHBoxLayout;
    for (auto* b : pulsanti) r->addWidget(b);
    return r;
}

} // namespace modeleditor
