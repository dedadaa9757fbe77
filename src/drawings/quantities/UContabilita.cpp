// The writer of the bills: the RTF document and its tables, the rows with
// their running totals and the closing notes. The bills of each material
// read from the working files are its parts UContabilita_<Materiale>.cpp.
#include "drawings/quantities/UContabilita.h"

#include <cstring>
#include <cmath>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::quantities {

namespace v = vantor;

// Writes a bill row by row into an RTF document through the vantor writer and adds up totals while
// the rows go out. ApriDoc comes first. The first StampaRiga after that opens the table with its
// title, prints the group's heading and feeds the totals, which the StampaTotale methods later
// print as bold rows. TabellaAperta and PrimoRigo steer this sequence: the first says a table is
// open, the second that the next data row must start a group with its heading. ChiudiTabella ends
// a table, and ChiudiDoc adds the closing note and closes the document.
const char* const NotaTotaliContabilita =
    "I totali sono le somme dei valori come stampati nelle righe (ciascun valore arrotondato alle cifre "
    "della sua colonna prima di essere sommato).";

namespace {

// Column numbers run 0..15; one outside is reported as a range error before it can index the cell
// arrays.
void ControllaColonna(int c)
{
    if (c < 0 || c >= TContabilita::MaxColonne) v::LanciaRangeError(c, 0, TContabilita::MaxColonne - 1);
}
// Rows of the totals tables run 0..150.
void ControllaIndice(int i)
{
    if (i < 0 || i >= TContabilita::MaxTotali) v::LanciaRangeError(i, 0, TContabilita::MaxTotali - 1);
}
// A twip is 1/1440 inch and an inch is 25.4 mm, so 20 mm gives 1133.86, rounded to 1134.
int32_t MmInTwip(int32_t mm) { return static_cast<int32_t>(std::lround(mm * 1440.0 / 25.4)); }

// An empty cell stays empty instead of becoming a bare pair of bold markers.
std::string Grassetto(const std::string& s) { return s.empty() ? s : v::Rtf_B1 + s + v::Rtf_B0; }

} // namespace

std::filesystem::path NomeFileContabilita(const std::filesystem::path& base, const std::string& titolo)
{
    std::string t = titolo;
    // The searched text is the two UTF-8 bytes of "à", so two bytes are replaced by one letter.
    // The loop ends because the replacement can never match again: "Contabilità Pali" becomes
    // "Contabilita Pali".
    for (std::size_t p; (p = t.find("\xC3\xA0")) != std::string::npos;) t.replace(p, 2, "a");
    return std::filesystem::path(base.string() + "." + t + ".rtf");
}

bool TContabilita::ApriDoc(const nubrel::TInputMovra&, const std::string& Materiale, int MaxElem,
                           const std::string& IntestazioneDoc, bool PageLandScape, bool UsaFileGiaAperto,
                           int DimenTestoTitolo)
{
    v::ElaboraMessaggi();
    // The progress dialog is used only with a positive element count; ChiudiDoc reads this flag
    // again to know whether there is a dialog to close.
    FlagUsaDialogProgress = MaxElem > 0;
    if (FlagUsaDialogProgress) {
        auto& p = v::progresso();
        p.SetValue(0);
        p.SetMaximum(MaxElem);
        p.SetText(Materiale);
        p.Show();
    }
    TotaliElem.fill(0);
    TotaliTot1->fill({});
    TotaliTot2->fill({});
    // With UsaFileGiaAperto the bill goes on in the document already open, and NomeFileRtf keeps
    // the name it had.
    if (!UsaFileGiaAperto) {
        NomeFileRtf = NomeFileContabilita(checkdata::NomeFileTmp(), Materiale);
        if (!v::Rtf_OpenDoc(NomeFileRtf.string(), "", "", 1, 1, 1, 2, true, PageLandScape, 0, 0, 0, 1, "      ",
                            false, false)) {
            // On failure the dialog shown above must be closed here, since the caller gets false
            // and aperto_ has not been set.
            if (FlagUsaDialogProgress) v::progresso().Close();
            return false;
        }
    }
    aperto_ = true;
    v::StampaInitVar(0);
    v::StampaAlign = 2;
    v::StampaCharSize = DimenTestoTitolo;
    v::StampaBold = true;
    v::StampaCr3(IntestazioneDoc.empty() ? Materiale : IntestazioneDoc);
    v::StampaCharSize = 10;
    v::StampaBold = false;
    TabellaAperta = false;
    return true;
}

void TContabilita::Rtf_ApriTabella(bool FlagBordi, int TabAlign, int NumCol,
                                   const std::array<int32_t, MaxColonne>& LargColMM,
                                   const std::array<int32_t, MaxColonne>& AligCol,
                                   const std::array<bool, MaxColonne>& BoldCol)
{
    // NCol starts at 0, so a caller that has not set its columns before the first row ends here
    // with a range error.
    if (NumCol < 1 || NumCol > MaxColonne) v::LanciaRangeError(NumCol, 1, MaxColonne);
    // The RTF writer reads the arrays at every row: the copies live here.
    for (int i = 0; i < MaxColonne; ++i) largTwip_[i] = MmInTwip(LargColMM[i]);
    align_ = AligCol;
    bold_ = BoldCol;
    v::Rtf_ApriTabella(FlagBordi, TabAlign, NumCol, largTwip_, align_, bold_, "Times New Roman",
                       v::clWhite);
}

// A column without a pattern gives an empty text, so its number does not show in the cell.
std::string TContabilita::Formatta(int colonna, float valore) const
{
    ControllaColonna(colonna);
    const std::string& f = FMTDati[colonna];
    if (f.empty()) return {};
    return v::Format(f, {static_cast<double>(valore)});
}

// Formats the number and reads the text back, falling back to the raw value if the text cannot be
// read. With a two-decimal pattern, three rows of 0.333 count 0.33 each and total 0.99, where the
// raw sum would print 1.00.
float TContabilita::ValoreStampato(int colonna, float valore) const
{
    ControllaColonna(colonna);
    if (FMTDati[colonna].empty()) return valore;
    double x = 0;
    return v::TryStrToFloat(Formatta(colonna, valore), x) ? static_cast<float>(x) : valore;
}

// Does nothing while a table is open, so k counts only for the first row after a table was closed.
// To move on to another storey the caller must call ChiudiTabella first, or the rows continue
// under the old title.
void TContabilita::RigaTitolo(int k, const nubrel::TInputMovra& InputMovra)
{
    if (TabellaAperta) return;
    if (k >= -1) {
        std::string titolo;
        if (k < 0)
            titolo = "Totale Struttura";
        else {
            titolo = InputMovra.DatiGenModello.getNomePiano(k);
            // A storey without a name gets one from its number: 0 gives "Fondazione", 3 gives
            // "Piano 3".
            if (titolo.empty()) titolo = k == 0 ? "Fondazione" : "Piano " + std::to_string(k);
        }
        v::StampaCharSize = 20;
        v::StampaBold = true;
        v::StampaCr3(titolo);
        v::StampaCharSize = 10;
        v::StampaBold = false;
    }
    // Column count, widths, alignment and bold are taken from the public fields at this moment;
    // later changes to them reach only the next table.
    Rtf_ApriTabella(true, 1, NCol, LargMM, Align, Bold);
    TabellaAperta = true;
}

void TContabilita::ScriviRigaGrassetto(const std::array<std::string, MaxColonne>& celle, bool intestazione)
{
    // Bold rows through the writer's in-band markers: the table's heading
    // flag would repeat a group's heading at the top of every page.
    std::array<std::string, MaxColonne> b;
    for (int i = 0; i < MaxColonne; ++i) b[i] = Grassetto(celle[i]);
    v::Rtf_RigaTabellaGen(b, false, intestazione ? v::clWhite : v::clNone);
}

void TContabilita::AggiungiTotali(TRigaTotali& riga, int col, float v) { riga[col] += v; }

void TContabilita::StampaRiga(const nubrel::TInputMovra& InputMovra, int IndTot1, int IndTot2, int IndTot3, int k,
                              int ColIniz, float VolMc, float SupCarpMq, float MagroMc)
{
    // All indices are checked before anything is written, so a bad one leaves neither a title nor
    // half-updated totals. Checking both ends of the three columns covers the middle one.
    ControllaColonna(ColIniz);
    ControllaColonna(ColIniz + 2);
    ControllaIndice(IndTot1);
    ControllaIndice(IndTot2);
    ControllaIndice(IndTot3);
    RigaTitolo(k, InputMovra);
    if (PrimoRigo) {
        ScriviRigaGrassetto(DatiT, true);
        // The group's totals are cleared when its first row arrives, not when its total is
        // printed, so they stay readable until the next group starts.
        TotaliElem.fill(0);
        PrimoRigo = false;
    }
    const float val[3] = {VolMc, SupCarpMq, MagroMc};
    float st[3];
    for (int i = 0; i < 3; ++i) {
        // An exact zero leaves the cell blank, while 0.004 under a two-decimal pattern prints as
        // 0.00 and adds 0. The other cells of Dati are printed as the caller left them.
        Dati[ColIniz + i] = val[i] == 0 ? std::string() : Formatta(ColIniz + i, val[i]);
        st[i] = ValoreStampato(ColIniz + i, val[i]);
    }
    v::Rtf_RigaTabella(Dati, false, v::clNone);
    StampaMat = false;
    for (int i = 0; i < 3; ++i) {
        TotaliElem[ColIniz + i] += st[i];
        (*TotaliTot1)[IndTot1][ColIniz + i] += st[i];
        (*TotaliTot2)[IndTot2][ColIniz + i] += st[i];
        (*TotaliTot3)[IndTot3][ColIniz + i] += st[i];
    }
}

// The same row for any number of values, added to each TotaliTot row listed in VetIndTot: {3, 10}
// adds it to rows 3 and 10, and an index listed twice counts twice. With no values the row is
// still printed and the totals stay as they are.
void TContabilita::StampaRiga(const nubrel::TInputMovra& InputMovra, const std::vector<int>& VetIndTot, int k,
                              int ColIniz, const std::vector<float>& VetValori)
{
    ControllaColonna(ColIniz);
    if (!VetValori.empty()) ControllaColonna(ColIniz + static_cast<int>(VetValori.size()) - 1);
    for (int c : VetIndTot) ControllaIndice(c);
    RigaTitolo(k, InputMovra);
    if (PrimoRigo) {
        ScriviRigaGrassetto(DatiT, true);
        TotaliElem.fill(0);
        PrimoRigo = false;
    }
    std::vector<float> st(VetValori.size());
    for (std::size_t i = 0; i < VetValori.size(); ++i) {
        const int c = ColIniz + static_cast<int>(i);
        Dati[c] = VetValori[i] == 0 ? std::string() : Formatta(c, VetValori[i]);
        st[i] = ValoreStampato(c, VetValori[i]);
        TotaliElem[c] += st[i];
    }
    v::Rtf_RigaTabella(Dati, false, v::clNone);
    StampaMat = false;
    for (int r : VetIndTot)
        for (std::size_t i = 0; i < st.size(); ++i) (*TotaliTot)[r][ColIniz + static_cast<int>(i)] += st[i];
}

void TContabilita::StampaRigaVuota()
{
    // An empty row is written only after a group's first data row, so it cannot separate a heading
    // from its data.
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> vuote;
    v::Rtf_RigaTabella(vuote, false, v::clNone);
}

namespace {

// The three total cells of a "TOTALE" row: the first always, the other two
// only when positive.
void CelleTotale(const TContabilita& c, std::array<std::string, TContabilita::MaxColonne>& celle,
                 const TContabilita::TRigaTotali& t, int ColIniz)
{
    // The label takes the cell left of the first value, which is why callers check ColIniz - 1 as
    // well.
    celle[ColIniz - 1] = "TOTALE";
    celle[ColIniz] = c.Formatta(ColIniz, t[ColIniz]);
    for (int i = 1; i <= 2 && ColIniz + i < TContabilita::MaxColonne; ++i)
        if (t[ColIniz + i] > 0) celle[ColIniz + i] = c.Formatta(ColIniz + i, t[ColIniz + i]);
}

} // namespace

// The two checks limit ColIniz to 1..13. Printing changes neither the totals nor PrimoRigo, so to
// open another group in the same table the caller sets PrimoRigo itself.
void TContabilita::StampaTotaleElem(int ColIniz)
{
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColIniz + 2);
    // PrimoRigo still true means the group has had no row, so no total is printed for it.
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotale(*this, celle, TotaliElem, ColIniz);
    ScriviRigaGrassetto(celle, false);
}

// Prints one row of TotaliTot1, which the three-value StampaRiga fills through IndTot1. It too
// needs an open table with at least one row in the current group.
void TContabilita::StampaTotaleTot1(int IndTot1, int ColIniz)
{
    ControllaIndice(IndTot1);
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColIniz + 2);
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotale(*this, celle, (*TotaliTot1)[IndTot1], ColIniz);
    ScriviRigaGrassetto(celle, false);
}

void TContabilita::StampaTotaleTot2(int IndTot2, int ColIniz)
{
    ControllaIndice(IndTot2);
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColIniz + 2);
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotale(*this, celle, (*TotaliTot2)[IndTot2], ColIniz);
    ScriviRigaGrassetto(celle, false);
}

namespace {

void CelleTotaleTesto(const TContabilita& c, std::array<std::string, TContabilita::MaxColonne>& celle,
                      const TContabilita::TRigaTotali& t, int ColIniz, int ColFinal, const std::string& Testo,
                      const std::string& Testo2)
{
    if (Testo2.empty())
        celle[ColIniz - 1] = Testo;
    else {
        // Two labels need two cells before the values, but the callers check only ColIniz - 1.
        // ColIniz 1 would put Testo in cell -1 and is stopped here.
        if (ColIniz < 2) v::LanciaRangeError(ColIniz - 2, 0, TContabilita::MaxColonne - 1);
        celle[ColIniz - 2] = Testo;
        celle[ColIniz - 1] = Testo2;
    }
    // Here the first column is also left blank when its total is not positive, unlike in the
    // "TOTALE" rows.
    for (int i = ColIniz; i <= ColFinal; ++i)
        if (t[i] > 0) celle[i] = c.Formatta(i, t[i]);
}

} // namespace

void TContabilita::StampaTotaleElem(int ColIniz, int ColFinal, const std::string& Testo, const std::string& Testo2)
{
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColFinal);
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotaleTesto(*this, celle, TotaliElem, ColIniz, ColFinal, Testo, Testo2);
    ScriviRigaGrassetto(celle, false);
}

// Reads TotaliTot, which is fed by the StampaRiga taking a list of indices; the three-value one
// does not add to it.
void TContabilita::StampaTotaleTot(int IndTot, int ColIniz, int ColFinal, const std::string& Testo,
                                   const std::string& Testo2)
{
    ControllaIndice(IndTot);
    ControllaColonna(ColIniz - 1);
    ControllaColonna(ColFinal);
    if (PrimoRigo || !TabellaAperta) return;
    std::array<std::string, MaxColonne> celle;
    CelleTotaleTesto(*this, celle, (*TotaliTot)[IndTot], ColIniz, ColFinal, Testo, Testo2);
    ScriviRigaGrassetto(celle, false);
}

void TContabilita::ChiudiTabella()
{
    if (!TabellaAperta) return;
    v::Rtf_ChiudiTabella();
    TabellaAperta = false;
    // The next table must begin with its heading row, and until then no total or empty row can be
    // written.
    PrimoRigo = true;
}

void TContabilita::StampaNota(const std::string& testo)
{
    // The open table is closed first so that the text becomes a paragraph of its own; the next
    // data row then opens a new table with its title.
    ChiudiTabella();
    v::StampaAlign = 0;
    v::StampaCr3(testo);
    // Back to the alignment ApriDoc set, which later storey titles rely on.
    v::StampaAlign = 2;
}

void TContabilita::ChiudiDoc(bool FlagVisualizzaEditor, bool ChiudiIlFile)
{
    ChiudiTabella();
    // aperto_ keeps a second call from writing the note and closing the document again. With
    // ChiudiIlFile false the document stays open, and a later ApriDoc with UsaFileGiaAperto can
    // continue it.
    if (ChiudiIlFile && aperto_) {
        v::StampaCr3("");
        StampaNota(NotaTotaliContabilita);
        v::Rtf_CloseDoc(false, false, nullptr, true);
        aperto_ = false;
    }
    if (FlagUsaDialogProgress) v::progresso().Close();
    v::ElaboraMessaggi();
    if (FlagVisualizzaEditor) v::EsegueEditor(NomeFileRtf, false);
}

} // namespace drawings::quantities
