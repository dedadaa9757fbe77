#pragma once
// The check-preferences dialog without its window: the category list, the
// page switch, the copy kept to restore on "Annulla" and to tell whether
// anything changed, the ordering of the minimum/maximum pairs on OK, the
// defaults, import and export. The Qt dialog drives one of these.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "prefs/UFramePrefVer_Modello.h"

namespace prefs {

class TDialogoPreferenzeVerifiche {
public:
    // Edits the program's one preference record.
    explicit TDialogoPreferenzeVerifiche(TContestoModello contesto);
    ~TDialogoPreferenzeVerifiche();

    // The model's checks-done flag, read at OK and cleared when the checks
    // must run afresh.
    bool VerificheEseguite = false;
    // Deletes the check result files of the project.
    std::function<void()> EliminaFileVerifiche;
    // The project's preference file, written by OK through the preference
    // file code (empty: OK writes no file).
    std::filesystem::path FilePreferenze;
    // "&Riesegui le verifiche".
    bool Riesegui = false;

    // What ShowModal does before the dialog is shown: copies the record,
    // recomputes the isolation storey, lists the categories and visits every
    // page once, ending on the first.
    void Apri(bool flagVisOvrum);
    const std::vector<TTipoPagina>& PaginePreferenze() const { return pagine_; }
    int CategoriaSelezionata() const { return selezionata_; }
    void SelezionaCategoria(int i);
    TFramePrefVer* FrameLoc() { return frame_.get(); }

    // OK: writes the open page back, orders the pairs, clears the checks and
    // deletes their files when needed, writes the preference file. Returns
    // whether the record differs from the one the dialog was opened with.
    bool Ok();
    // "Annulla": every change made while the dialog was open is undone.
    void Annulla();

    void Predefiniti();
    // Throws with an Italian message when the file cannot be read; the record
    // then keeps its values.
    void Importa(const std::filesystem::path& file);
    void Esporta(const std::filesystem::path& file);

    const TPreferenzeVerifiche& OldPreferenzeVerifiche() const { return *vecchie_; }
    bool FlagVisOvrum() const { return flagVisOvrum_; }
    TPreferenzeVerifiche& Record();
    const TContestoModello& Contesto() const { return c_; }

private:
    void CambiaPagina();
    void ChiudiPagina(bool leggi);

    TContestoModello c_;
    std::unique_ptr<TPreferenzeVerifiche> vecchie_;
    std::vector<TTipoPagina> pagine_;
    int selezionata_ = -1;
    bool flagVisOvrum_ = false;
    std::unique_ptr<TFramePrefVer> frame_;
};

// The twelve minimum/maximum pairs of the per-storey blocks that OK puts in
// order for the storeys 0 to N.
void OrdinaCoppiePiani(TPreferenzeVerifiche& p, int numPiani);

} // namespace prefs
