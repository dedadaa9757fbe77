#pragma once
// The data module: it holds the progress dialog that every long operation of
// the program shares, for as long as the main window lives.
#include <QObject>
#include <memory>

#include "platform/vantor/Progresso.h"

namespace vantor {
class TJvProgressDlg;
}

class TDataModule1 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule1(QObject* parent = nullptr);
    ~TDataModule1() override;

    // The shared progress dialog; engine code reaches it through
    // vantor::progresso() while this module lives.
    std::shared_ptr<vantor::TJvProgressDlg> JvProgressDlg1;

    // Puts the dialog's text back to "Progress".
    void AssegnaValoriOggettiForm();

private:
    std::unique_ptr<vantor::Progresso> precedente_;
};

// The global data module (made by the main window).
extern TDataModule1* DataModule1;
