#pragma once
// The timber joint designer's window: the timber beams' ends of the
// building with the joint of each, the fasteners and spacings of the joint
// picked, its design (the fewest fasteners that hold) or its check as
// typed, the checks with their ratios, the sheet and the report written
// into the designer's folder. Opened on the joint model the first time;
// when the designer's folder already holds its data, on those alone, so
// that the engineer finds the joints as he left them.
#include <QDialog>
#include <filesystem>
#include <vector>

#include "modules/udf/UDF_UnioniLegnoModello.h"

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace udf {

// The outcome of a joint kept by an older program, which did not say
// whether it was designed or only listed: never shown as checked.
inline constexpr const char* TestoUnioneDaVerificare =
    "Unione da verificare: i dati sono di una versione precedente del programma, che non dice se l'unione è stata "
    "progettata o soltanto elencata; verificarla (Verifica i dati inseriti) o progettarla (Progetta)";

// Said on opening when a change of the model dropped the timber designs.
inline constexpr const char* TestoUnioniAnnullate =
    "Il modello è stato modificato dopo il progetto delle unioni in legno: i progetti conservati e i tagli delle "
    "aste sono stati annullati, le unioni sono elencate di nuovo dal modello e sono da progettare";

class TFinestraUnioniLegno : public QDialog {
    Q_OBJECT
public:
    // d: the joint model rebuilt from the building (nullptr: the kept data
    // only). kmod of the joints' load duration and service class, γM.
    TFinestraUnioniLegno(std::filesystem::path cartellaLavoro, const TUdf_Dati* d, double kmod, double gammaM,
                         QWidget* parent = nullptr);

    struct TRiga {
        TPosizioneUnioneLegno Posizione;
        progettisti::TDatiUnioneLegno Dati;
        progettisti::TUnioneLegno Esito;
        bool Calcolata = false;
        // Kept by an older program without its state: "da verificare"
        // until it is checked or designed.
        bool DaVerificare = false;
        // The support's side: its data and check when our designer
        // designs it, else what is left to the engineer.
        bool ConSupporto = false, SupportoCalcolato = false;
        // The support's side cannot be made as the kind asks: the joint
        // fails, its reason in the support's outcome.
        bool SupportoImpossibile = false;
        progettisti::TDatiUnioneLegno Supporto;
        progettisti::TUnioneLegno EsitoSupporto;
        std::string SupportoMancante;
        // The braces' own groups on the beam's plate, each laid out with
        // the beam's plate and dowels under the brace's force.
        struct TGruppoControvento {
            progettisti::TDatiUnioneLegno Dati;
            progettisti::TUnioneLegno Esito;
            bool Calcolato = false;
        };
        std::vector<TGruppoControvento> Controventi;
        // A column's foot on concrete, a beam on a concrete face: the
        // plate anchored to it (PiastraPropriaLegno), from the model for a
        // new joint, kept with the joint on leaving and read back as left,
        // designed with the member's side whenever that is.
        bool ConPiastraBase = false, PiastraBaseCalcolata = false;
        progettisti::TDatiPiastraBaseLegno PiastraBase;
        progettisti::TPiastraBaseLegno EsitoPiastraBase;
        // A shoe or a bearing: its own data and check in place of the
        // fasteners' (Dati then holds its kind, place and force only).
        bool Appoggio = false;
        progettisti::TDatiAppoggioLegno DatiAppoggio;
        progettisti::TAppoggioLegno EsitoAppoggio;
        // Both sides and every brace's group hold (a joint of no kind: its
        // one side); a shoe or a bearing with nothing left to the engineer.
        bool Verificata() const;
    };
    const std::vector<TRiga>& Righe() const { return righe_; }
    // Whether the joints changed since the window opened (the project's
    // modified flag then goes up).
    bool Modificato() const { return modificato_; }
    // A change of the model dropped the designs kept before this opening.
    bool DaUnioniAnnullate() const { return annullate_; }
    // Whether the rows came from the designer's kept data.
    bool DaDatiConservati() const { return conservati_; }
    // The message of the last load or save failure, empty when none.
    const std::string& Errore() const { return errore_; }

    // What the buttons do, on the row picked.
    void Seleziona(int riga);
    void Progetta();
    void ProgettaTutte();
    void Verifica();
    // The sheet and the report of the row picked, in the designer's
    // folder; their paths, empty when not written (message shown).
    std::filesystem::path ScriviDisegno();
    std::filesystem::path ScriviRelazione();
    // Keeps the rows in the designer's folder; false with the message shown.
    // The joints' file of AggiornaModello written from a newer program is
    // left as it is (said, Errore() names it) and the save holds.
    bool Salva();
    // The joint model the joints' member ends go back to (the one listed,
    // with the project's joints' file loaded in it) and that file: on each
    // save, every designed joint trims its members there (end pieces and
    // cuts, AssegnaEstremiUnioneLegno) and the file is written with them,
    // as the steel joints keep theirs. Without it the ends stay as they are.
    void AggiornaModello(TUdf_Dati* d, std::filesystem::path fileUnioni);

    QTableWidget* Tabella() const { return tabella_; }
    QComboBox* Tipo() const { return tipo_; }
    QSpinBox* PerRiga() const { return perRiga_; }
    QSpinBox* NumRighe() const { return numRighe_; }
    QDoubleSpinBox* Forza() const { return forza_; }
    QDoubleSpinBox* Piastra() const { return piastra_; }
    QDoubleSpinBox* Kmod() const { return kmodCampo_; }
    // The edge distances' fields (the other spacings' alike).
    QDoubleSpinBox* A4t() const { return a4t_; }
    QDoubleSpinBox* A4c() const { return a4c_; }
    QPlainTextEdit* Dettaglio() const { return dettaglio_; }
    QLabel* Esito() const { return esito_; }

protected:
    void done(int r) override;

private:
    void Riempi();
    void AggiornaRiga(int riga);
    void MostraDati(const progettisti::TDatiUnioneLegno& u);
    void LeggiDati(progettisti::TDatiUnioneLegno& u) const;
    void MostraEsito(const TRiga& r);
    void CambiaTipo(int indice);
    void MostraAppoggio(const TRiga& r);
    // The fasteners' fields, the engineer's for a joint, not a shoe's:
    // shown (greyed) for a shoe only when its flaps are bolted.
    void AbilitaConnettori(bool si, bool visibili = true);
    void LeggiAppoggio(TRiga& r) const;
    void PreparaSupporto(TRiga& r) const;
    static void CalcolaSupporto(TRiga& r, bool progetta);
    static void CalcolaPiastraBase(TRiga& r);
    // The other beam's row of the splice on row `riga` (-1: none), and
    // the one plate of the splice given to it as typed on `riga`.
    int RigaCompagna(int riga) const;
    void AllineaPiastraCompagna(int riga);

    std::filesystem::path lavoro_;
    const TUdf_Dati* dati_ = nullptr;
    TUdf_Dati* aggiorna_ = nullptr;
    std::filesystem::path fileUnioni_;
    double kmod_ = 0.8, gammaM_ = 1.5;
    std::vector<TRiga> righe_;
    int corrente_ = -1;
    bool modificato_ = false, conservati_ = false, mostrando_ = false, riempiendo_ = false, annullate_ = false;
    std::string errore_;

    QTableWidget* tabella_ = nullptr;
    QComboBox *tipo_ = nullptr, *connettore_ = nullptr;
    QDoubleSpinBox *diametro_ = nullptr, *fuk_ = nullptr, *piastra_ = nullptr, *forza_ = nullptr, *kmodCampo_ = nullptr;
    QSpinBox *perRiga_ = nullptr, *numRighe_ = nullptr;
    QDoubleSpinBox *a1_ = nullptr, *a2_ = nullptr, *a3t_ = nullptr, *a4t_ = nullptr, *a4c_ = nullptr;
    QFormLayout* modulo_ = nullptr;
    QLabel* esito_ = nullptr;
    QPlainTextEdit* dettaglio_ = nullptr;
};

} // namespace udf
