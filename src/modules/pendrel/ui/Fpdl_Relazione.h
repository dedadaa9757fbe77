#pragma once
// The floor module's report window: page layout, character sizes and
// picture options, the chapter tree of the floor with its ticks, "GENERA"
// writing the full report NomeFileTmp + ".Relazione.rtf" through the
// report engine (TRelazioneSolaio) and opening it, "VISUALIZZA" opening
// the one already written. A stop ("ANNULLA") takes effect between
// chapters and leaves a closed partial file that is not opened.
#include <QDialog>
#include <string>
#include <vector>

#include "modules/pendrel/Pdl_Relazione.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace pendrel {

// The solver's results and envelopes of the two phases.
struct TRisultatiFasi {
    corlin::TDatiCalcoloSEF* datiCalc1 = nullptr;
    corlin::TDatiCalcoloSEF* datiCalc2 = nullptr;
    corlin::TPreparaDatiInviluppo* datiInV1 = nullptr;
    corlin::TPreparaDatiInviluppo* datiInV2 = nullptr;
};

class TFpdl_Relazione : public QDialog {
    Q_OBJECT
public:
    explicit TFpdl_Relazione(QWidget* parent = nullptr);
    // Shows the window on the floor `locClass` (borrowed); the check output
    // is read from NomeFileTmp + ".ver" when there is one; the dry floors'
    // member results as the caller has them; the solver's results and
    // envelopes of the two phases (borrowed) for the results chapters. The
    // modal result.
    int ShowModal(const std::string& NomeFileTmp, const Tpdl_class& locClass,
                  const std::vector<quarnet::Tbrask_RisVerAstaSteel>& verAs = {},
                  const std::vector<quarnet::Tbrask_RisVerAstaWood>& verAw = {}, const TRisultatiFasi& ris = {});
    // The same without showing it (tests and a caller that shows it later).
    void Prepara(const std::string& NomeFileTmp, const Tpdl_class& locClass,
                 const std::vector<quarnet::Tbrask_RisVerAstaSteel>& verAs = {},
                 const std::vector<quarnet::Tbrask_RisVerAstaWood>& verAw = {}, const TRisultatiFasi& ris = {});
    // The window's settings into the engine's record.
    void LeggiImpostazioni();
    void ImpostazioniDefault();
    // "GENERA"; true when the report was written to its end.
    bool Genera();
    void Visualizza();

    const Tbrask_RelazioneImp& Impostazioni() const { return rel_.ImpostazioniRelazione; }
    const std::string& NomeFileRtf() const { return rel_.NomeFileRtf; }
    QTreeWidget* Albero() const { return albero_; }
    QPushButton* PulsanteGenera() const { return genera_; }
    QPushButton* PulsanteVisualizza() const { return visualizza_; }
    QString TestoStato() const;

private:
    void ImpostaTestiFinestra();
    void CreaAlberoCapitoli();
    void Spunta(int modo); // 0 all, 1 none, 2 invert
    bool Interrotta();

    TRelazioneSolaio rel_;
    const Tpdl_class* locClass_ = nullptr;
    std::string NomeFileTmp_;
    bool Interrompi_ = false;
    bool flagMod_ = false;

    QCheckBox *CheckBox1_ = nullptr, *CheckBox2_ = nullptr, *CheckBox3_ = nullptr, *CheckBox13_ = nullptr;
    QCheckBox *CheckBox4_ = nullptr, *CheckBox5_ = nullptr, *CheckBox14_ = nullptr;
    QRadioButton *RadioButton1_ = nullptr, *RadioButton2_ = nullptr, *RadioButton3_ = nullptr,
                 *RadioButton4_ = nullptr;
    QDoubleSpinBox *EditEx1_ = nullptr, *EditEx2_ = nullptr, *EditEx3_ = nullptr, *EditEx4_ = nullptr;
    QComboBox *ComboBox2_ = nullptr, *ComboBox3_ = nullptr, *ComboBox4_ = nullptr;
    QTreeWidget* albero_ = nullptr;
    QPushButton *genera_ = nullptr, *visualizza_ = nullptr, *esci_ = nullptr, *annulla_ = nullptr;
    QWidget* Panel6_ = nullptr;
    QProgressBar* Gauge_ = nullptr;
    QLabel* stato_ = nullptr;
};

} // namespace pendrel
