#include "app/ui/window/UDataModule.h"

#include "platform/ui/ProgressoQt.h"

TDataModule1* DataModule1 = nullptr;

TDataModule1::TDataModule1(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DataModule1"));
    JvProgressDlg1 = std::make_shared<vantor::TJvProgressDlg>();
    precedente_ = vantor::InstallaProgresso(std::make_unique<vantor::TProgressoRinvio>(JvProgressDlg1));
}

TDataModule1::~TDataModule1()
{
    vantor::InstallaProgresso(std::move(precedente_));
    if (DataModule1 == this)
        DataModule1 = nullptr;
}

void TDataModule1::AssegnaValoriOggettiForm()
{
    JvProgressDlg1->SetText("Progress");
}
