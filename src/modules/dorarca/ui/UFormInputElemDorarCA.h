#pragma once
// The DORAR.CA window ("Input Elementi DorarCA"): the two plane frames of
// the filing, one per direction, chosen in their boxes and shown in colour
// on the plan of the grid lines (the common grid line lime, frame 1
// yellow, frame 2 aqua); "Esporta" writes the ".import" archive, its log
// in the memo. The picks are kept in ".DatiDorarCA" on closing and before
// each export.
#include <QDialog>

#include <filesystem>
#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/dorarca/UEsportaDorarCA.h"
#include "modules/dorarca/UTelaiDorarCA.h"
#include "report/results/URelazione_Calcolo.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QLabel;

namespace dorarca {

class TPiantaTelai;

class TFormInputElemDorarCA : public QDialog {
    Q_OBJECT
public:
    // `riepilogo`: the verification summary of the project's checks;
    // `nomeFileArchivio`: the project archive's name, which names the
    // archive written.
    TFormInputElemDorarCA(QWidget* owner, const nubrel::TInputMovra& modello, const report::TStatiLimite& riepilogo,
                          const std::string& nomeFileArchivio, const std::string& base,
                          corlin::TDatiCalcoloSEF* calcolo = nullptr);
    ~TFormInputElemDorarCA() override;
    // 1 when the picks changed (the archive then holds a change).
    int Showmodal();

    // For tests and the export: the boxes, the memo, the export without
    // the questions (into `destinazione`).
    QComboBox* Telaio(int direzione) const { return direzione == 1 ? telaio1_ : telaio2_; }
    QPlainTextEdit* Memo() const { return memo_; }
    QPushButton* BottoneEsporta() const { return esporta_; }
    const checkdata::TDatiDorarCA& Dati() const { return dati_; }
    const TFiliTelai& Fili() const { return fili_; }
    TEsitoEsportaDorarCA EseguiEsporta(const std::filesystem::path& cartellaTemp,
                                       const std::filesystem::path& destinazione);
    void Salva();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Riempi();
    void Cambia();
    void MostraStato();
    void Esporta();
    void Abilita(bool si);

    const nubrel::TInputMovra& modello_;
    report::TStatiLimite riepilogo_;
    std::string nomeFileArchivio_, base_;
    corlin::TDatiCalcoloSEF* calcolo_ = nullptr;
    checkdata::TDatiDorarCA dati_;
    TFiliTelai fili_;
    TPiantaTelai* pianta_ = nullptr;
    QComboBox *telaio1_ = nullptr, *telaio2_ = nullptr;
    QLabel* stato_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton *esporta_ = nullptr, *chiudi_ = nullptr;
    bool faseScrittura_ = false;
    bool modificato_ = false;
};

} // namespace dorarca
