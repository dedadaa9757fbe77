#pragma once
// "Stampa Combinazioni Isolatori": for the limit state of the button
// pressed, the workbook of the forces in the isolators and sliders
// (UTabellaIsolatori) written beside the working files and opened in the
// program associated with spreadsheets.
#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QPushButton;

namespace corlin {
struct TSefInput;
class TPreparaDatiInviluppo;
}
namespace nubrel {
class TInputMovra;
}

class TFormTabellaExcelIsolatori : public QDialog {
    Q_OBJECT
public:
    explicit TFormTabellaExcelIsolatori(QWidget* parent = nullptr);
    // Keeps the model, the solver input, the envelopes and the working base
    // name; captions, visibility and places of the buttons follow the
    // model's design code.
    void Prepara(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, corlin::TPreparaDatiInviluppo& inviluppi,
                 const std::string& nomeFileTmp);
    int ShowModal(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, corlin::TPreparaDatiInviluppo& inviluppi,
                  const std::string& nomeFileTmp);

    // The buttons by name ("Button1" ... "Button8", "Button6" closes).
    QPushButton* Pulsante(const std::string& nome) const;
    // The click of every "Crea Combinazioni" button: the workbook of its
    // limit state, written and opened; a failure is told and leaves no file.
    void Button1Click(QPushButton* sender);
    // The workbook of limit state `tipoVer` into NomeFileXls.
    void CreaFileExcel(int tipoVer);

    int NumFogli = 0;
    std::filesystem::path NomeFileXls;
    // Opens the workbook written (tests replace it).
    std::function<bool(const std::filesystem::path&)> ApriFileConProgramma;

private:
    const nubrel::TInputMovra* inputMovra_ = nullptr;
    const corlin::TSefInput* datiSef_ = nullptr;
    corlin::TPreparaDatiInviluppo* datiInviluppo_ = nullptr;
    std::string nomeFileTmp_;
    std::vector<QPushButton*> pulsanti_;
};
