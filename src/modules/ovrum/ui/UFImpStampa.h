#pragma once
// "Impostazioni di stampa": the page and type settings of the general
// report and of the materials document, the title block (picture and
// date), the element families whose checks are reported and, on the page
// "Avanzate", the chapter order window. Its "Crea Relazione" runs the
// document the editor chose. The settings live in the report record
// (TOvrum::Imp, TOvrum::Elementi): the window shows them when it opens and
// writes them back when it closes and before every run.
#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStruttureDati.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QImage;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace ovrum {

class TFo_RiordCap;

class TFImpStampa : public QDialog {
    Q_OBJECT
public:
    explicit TFImpStampa(QWidget* parent = nullptr);
    ~TFImpStampa() override;

    // What the editor gives the window: its record, the work folder (for
    // the title-block picture), the folder of the chapter orders, the
    // element families the import found (the defaults of a report
    // imported), the application title (the upper header), its modified
    // mark, and the run of a document with this window's settings.
    struct TCollegamenti {
        TOvrum* r = nullptr;
        std::filesystem::path cartellaLavoro, cartellaOrdini;
        std::array<bool, NumElementiRelazione> elementiImportati{};
        std::string titoloApplicazione;
        std::function<void()> modificato;
        std::function<TEsitoRelazione(TFImpStampa&)> esegui;
    };
    void Collega(TCollegamenti c) { c_ = std::move(c); }

    // The document the next run writes and its file; "Avanzate" (the
    // chapter order) is offered for the general report only.
    void Prepara(TDocumentoRelazione documento, const std::filesystem::path& nomeFileRtf);
    TDocumentoRelazione Documento() const { return documento_; }
    // The document chosen: the general report or the materials document.
    bool RelazGener() const { return documento_ == TDocumentoRelazione::Generale; }
    bool RelazMater() const { return documento_ == TDocumentoRelazione::Materiali; }
    const std::filesystem::path& NomeFileRtf() const { return nomeFileRtf_; }

    // The defaults in the controls ("Default"); the controls into the
    // record and the record into the controls.
    // The controls at the defaults; `iniziali` for settings never set,
    // which keep the title-page picture the import drew.
    void InitForm(bool iniziali = false);
    void LeggiEdit();
    void ScriveEdit();
    // The stop request of the run in progress (the window's messages are
    // let through first, so that "Interrompi" is seen).
    bool InterrompiRelazione();
    // "Crea Relazione": the progress panel shown, the run, the panel hidden.
    TEsitoRelazione ToolButton1Click();
    // "Immagine dell'intestazione" and "Cancella immagine".
    bool SpeedButton5Click();
    // A picture over 326 x 290 scaled into it (a stretched copy).
    static QImage AdattaImmagineIntestazione(const QImage& img);
    void SpeedButton50Click();

    // The run's progress display.
    void MassimoBarra(int n);
    void AvanzaBarra();
    void TestoAvanzamento(const std::string& t);

    QWidget* Controllo(const std::string& nome) const;
    QTabWidget* Pagine() const { return pagine_; }
    TFo_RiordCap* OrdineCapitoli() const { return ordine_; }
    int ContestoAiuto() const { return contestoAiuto_; }
    bool ProgressoVisibile() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Costruisci();
    void Cambiato(bool anchePagina = false);
    void PaginaCambiata(int pagina);
    void ChiudiOrdine();
    void ScriveDa(const TOvrum& r);
    void MostraImmagine(const std::string& nome);
    void AggiornaColoreRiempimento();

    TCollegamenti c_;
    TDocumentoRelazione documento_ = TDocumentoRelazione::Generale;
    std::filesystem::path nomeFileRtf_;
    bool interrompi_ = false, caricamento_ = false, inCorso_ = false;
    int contestoAiuto_ = 47;
    uint32_t coloreRiemp_ = 0xEFD3C6;
    QTabWidget* pagine_ = nullptr;
    QWidget *paginaAvanzate_ = nullptr, *panel4_ = nullptr, *panel2_ = nullptr;
    QWidget *anteprimaMargini_ = nullptr, *miniatura_ = nullptr;
    std::array<QWidget*, 3> anteprimeDimensione_{};
    QCheckBox *intestazione_ = nullptr, *numeri_ = nullptr, *sommario_ = nullptr, *primaPagina_ = nullptr,
              *caselle_ = nullptr, *frontespizio_ = nullptr;
    std::array<QCheckBox*, NumElementiRelazione> elementi_{};
    std::array<QDoubleSpinBox*, 4> margini_{};
    QComboBox *font_ = nullptr, *colore_ = nullptr;
    std::array<QComboBox*, 3> dimensioni_{};
    QPushButton* riempimento_ = nullptr;
    QDateEdit* data_ = nullptr;
    QLabel *nomeImmagine_ = nullptr, *immagine_ = nullptr, *testoAvanzamento_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QToolButton* crea_ = nullptr;
    TFo_RiordCap* ordine_ = nullptr;
};

} // namespace ovrum
