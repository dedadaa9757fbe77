#pragma once
// "Riordina Capitoli Relazione": the window where the engineer chooses the
// chapters of the general report and their sequence. The orders are the
// ".imp" files of the program's folder, one each, the chosen one named by
// "IndiceFile.ind" beside them; the report run writes the order chosen.
// The list and its commands are the engine's (TElencoCapitoli): this
// window shows them and keeps the files.
#include <QDialog>

#include <filesystem>
#include <string>

#include "modules/ovrum/UOvrumOrdineCapitoli.h"

class QComboBox;
class QToolButton;
class QTreeWidget;

namespace ovrum {

class TFo_RiordCap : public QDialog {
    Q_OBJECT
public:
    explicit TFo_RiordCap(const std::filesystem::path& cartella, QWidget* parent = nullptr);

    // The order list from the folder (a folder without orders gets
    // "impostazioni.imp" with the whole base list), the entry at `indFile`
    // selected and loaded; none selected: the whole base list.
    void RiempiCombo(int indFile);
    // The order file chosen (-1 none) and loaded into the custom list.
    void ComboBox1Change();
    // "Applica e Salva": the custom list into the chosen file, which the
    // index file names.
    void ToolButton3Click();
    // " Salva con altro nome": asks the name; the new file becomes the
    // chosen one (the index file names it).
    void ToolButton4Click();
    // "Elimina": the chosen order file deleted after the question; the
    // last one is kept ("il file predefinito non può essere eliminato!").
    void ToolButton1Click();
    void SpeedButton2Click();  // "Inserisci singolo": the chapter chosen in the base list
    void SpeedButton4Click();  // "Inserisci tutti"
    void SpeedButton1Click();  // "Elimina singolo": the chosen entry with its sub-entries
    void SpeedButton3Click();  // "Elimina tutti"
    void MuoviCapitoloSu();
    void MuoviCapitoloGiu();

    const TElencoCapitoli& Elenco() const { return elenco_; }
    bool FlagMod() const { return flagMod_; }
    QTreeWidget* AlberoBase() const { return albero1_; }
    QTreeWidget* AlberoPersonalizzato() const { return albero2_; }
    QComboBox* ListaOrdini() const { return combo_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void MostraElenco(int selezionata = -1);
    void Modificato(bool m);
    int VoceSelezionata() const;  // position in the custom list, -1 none
    void Salva(const std::filesystem::path& file, int indice);
    bool ChiediSalvataggio();

    std::filesystem::path cartella_;
    TElencoCapitoli elenco_;
    bool flagMod_ = false, riempimento_ = false;
    QComboBox* combo_ = nullptr;
    QTreeWidget *albero1_ = nullptr, *albero2_ = nullptr;
    QToolButton* applica_ = nullptr;
};

} // namespace ovrum
