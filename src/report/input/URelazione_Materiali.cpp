/*
 * Finds which archive materials a structural model really uses and prints one RTF table per
 * material category for the calculation report. RilevaMaterialiUsatiPerCategoria walks section
 * types, floor panels, walls, slabs, plinths and strengthening items and sets flags in the vectors
 * below, indexed by material number. The table functions then scan those flags and list only the
 * marked numbers, so detection has to run first: before it the vectors are empty and every number
 * is skipped. In an assessment, a material with a stored test mean is printed with the strengths
 * the checks derive, not with those in its archive record. A shared counter letters the
 * sub-paragraphs in the order they are printed.
 */
#include "report/input/URelazione_Materiali.h"

#include <cstddef>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"
#include "report/engine/URelazioneProcedureComuni.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace report {

namespace v = vantor;
using nubrel::TInputMovra;
using v::Format;
using vantor2::TTipoMateriale;

// The flag vectors are indexed directly by the 1-based material number, so slot 0 stays unused.
// They are shared state: detection rebuilds them and the table functions read them.
std::vector<bool> CalcestruzziUsati;
// These two are subsets of CalcestruzziUsati split by where the concrete sits. One concrete may
// appear in both, and one that comes only from a member's strengthening type appears in neither,
// since SegnaConsolidamento marks the overall list alone.
std::vector<bool> CalcestruzziUsatiFondazione;
std::vector<bool> CalcestruzziUsatiElevazione;
std::vector<bool> AcciaiArmatureUsati;
std::vector<bool> AcciaiCarpenteriaUsati;
std::vector<bool> LegniUsati;
std::vector<bool> MuratureUsate;
std::vector<bool> FibreUsate;
// Sized by the number of floor types in the model, not by the material archive, and indexed by
// 1-based floor type.
std::vector<bool> TipiSolaioUsati;
// Grows by one for each sub-paragraph opened; the letter is taken from the value before the
// increment, so the first table gets index 0.
int ContatoreSottoparagrafiMateriali = 0;

namespace {

// Every category of the archive holds materials 1..10.
std::vector<bool> Vettore() { return std::vector<bool>(vantor2::NumMaterialiPerTipo + 1, false); }

// A material number outside the archive (a damaged record, a type that
// names no material) marks nothing: a report must not stop on it.
void Segna(std::vector<bool>& v, int n)
{
    // The lower bound keeps slot 0 clear, the upper one also covers a list that is still empty.
    // With the eleven slots of Vettore, 1 and 10 are marked while 0, 11 and negative numbers are
    // dropped. Marking a number twice changes nothing, so callers need not filter duplicates.
    if (n >= 1 && static_cast<std::size_t>(n) < v.size())
        v[static_cast<std::size_t>(n)] = true;
}

// Keeps the overall list and its foundation or elevation subset in step; concrete marked through
// here is always in the overall list as well.
void SegnaCls(int n, bool fondazione)
{
    Segna(CalcestruzziUsati, n);
    Segna(fondazione ? CalcestruzziUsatiFondazione : CalcestruzziUsatiElevazione, n);
}

vantor::TNormativa NormaMateriali(const TInputMovra& m) { return m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa; }

// The materials of an assessment are printed as the assessment takes them
// (one rule with the checks and the pushover).
bool AnalisiEsistente(const TInputMovra& m) { return checkdata::ValutazionePGAModello(m); }

// Reads the steel number chosen in a storey's check preferences. `campo` is used as an index
// without a check, so it has to be one of the prefs::piano constants.
int AcciaioPiano(int piano, int campo)
{
    // The storey table is read for indexes 0 to 51 only. Outside them the result is 0, which Segna
    // ignores, so a model with more storeys loses no other marks.
    if (piano < 0 || piano >= 52)
        return 0;
    return checkdata::PreferenzeVerifiche().Piano[piano].b[campo];
}

// The concrete and the reinforcing steel of a strengthening type (jackets):
// kind 12 (a strengthening without materials of its own) is left out.
void SegnaConsolidamento(const TInputMovra& m, int tipo)
{
    // Strengthening types are numbered from 1 in the model but fetched from 0 in the editor, hence
    // the test against 1..Conta() and the `tipo - 1` below. Type 1 reads entry 0; type 0 means
    // there is nothing to mark.
    const auto& ed = m.EditorConsolidamenti;
    if (tipo < 1 || tipo > ed.Conta())
        return;
    const auto& c = ed.Tipo(tipo - 1);
    if (c.Tipo == 12)
        return;
    Segna(CalcestruzziUsati, c.NumMatCls);
    Segna(AcciaiArmatureUsati, c.NumMatAcc);
}

// Wall strengthening by the kind of its type: concrete jackets mark their
// concrete and bars, steel items their steel; FRP wall types are described
// with their type and not marked here.
void SegnaConsolidamentoMuro(const TInputMovra& m, int tipo)
{
    // Same numbering as for members: 1-based in the wall, 0-based in the editor.
    const auto& ed = m.EditorConsolidamenti;
    if (tipo < 1 || tipo > ed.Conta())
        return;
    const auto& c = ed.Tipo(tipo - 1);
    // NumMatAcc is a number in one of two archives depending on the kind: reinforcing bars for the
    // concrete jackets, structural steel for the steel items. Marking the wrong list would print
    // an unrelated material that happens to have the same number.
    switch (c.Tipo) {
    case 1:
        // A jacket's concrete counts as elevation even when its wall stands on storey 0.
        SegnaCls(c.NumMatCls, false);
        Segna(AcciaiArmatureUsati, c.NumMatAcc);
        break;
    case 2:
    case 6:
    case 11: Segna(AcciaiCarpenteriaUsati, c.NumMatAcc); break;
    // This kind exists in two forms, told apart by whether it names a concrete. With NumMatCls 3
    // and NumMatAcc 2 it marks concrete 3 and bar steel 2; with NumMatCls 0 it marks structural
    // steel 2 instead.
    case 5:
        if (c.NumMatCls > 0) {
            SegnaCls(c.NumMatCls, false);
            Segna(AcciaiArmatureUsati, c.NumMatAcc);
        } else {
            Segna(AcciaiCarpenteriaUsati, c.NumMatAcc);
        }
        break;
    default: break;
    }
}

// The header row of a material table once its first used material is met.
void ApriSottoparagrafo(const std::string& titolo)
{
    // The counter moves only when a table really opens, so a category with no used material takes
    // no letter and the lettering has no gaps. The third table printed gets index 2, whichever
    // category it is.
    ++ContatoreSottoparagrafiMateriali;
    StampaRigaIntestazione("     " + LetteraNumerazione(ContatoreSottoparagrafiMateriali - 1, true) + titolo, true, 3);
    // Bold is switched off here so that it does not carry over to what the table prints after the
    // heading.
    v::StampaBold = false;
    RigaVuota();
}

// Called at the end of each table function, also when no row was written. The blank lines depend
// on `scritta`, so an unused category leaves no gap in the report.
void ChiudiTabellaMateriali(bool scritta)
{
    ChiudiTabellaBuffer();
    if (scritta)
        RigaVuota(2);
}

// Puts the letter between two RTF codes and leaves the rest in plain text. Callers pass the Latin
// key of the Greek letter: "g" with "m,c" gives the heading of γm,c, and "t" with "0" that of τ0.
std::string SimboloIntestazione(const std::string& lettera, const std::string& resto)
{
    return v::Rtf_Fs + lettera + v::Rtf_Ft + resto;
}

// The confidence factor applies to materials known from tests on an
// existing building; the archive stores none (such a material's strengths
// are entered already divided by it), so the column says so.
const std::string kNuovo = "-";

} // namespace

// Returns one flag per floor type, indexed from 1, by looking at the load panels. A type that is
// defined but laid on no panel stays false, so its materials are not reported.
std::vector<bool> RilevaTipiSolaioUsati(const TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const std::size_t n = d.TipiSolaio.size();
    std::vector<bool> usato(n + 1, false);
    // Panels are read from storey 1 up, unlike walls, slabs and members, whose loops start at
    // storey 0.
    for (int p = 1; p <= d.NumPiani; ++p)
        for (int i = 1; i <= m.Carichi.numElementi(p); ++i) {
            const nubrel::TCarico c = m.Carichi.getCarico(i, p);
            // A panel names two floor types, and either may be 0 or lie outside the list. Both are
            // tested separately, so one invalid number does not hide the other.
            for (int t : {static_cast<int>(c.TipoSolaio1), static_cast<int>(c.TipoSolaio2)})
                if (t >= 1 && static_cast<std::size_t>(t) <= n)
                    usato[static_cast<std::size_t>(t)] = true;
        }
    return usato;
}

// Calls back with the material numbers of the floor types in use. Numbers are passed as stored,
// without a range check, and two types sharing a concrete report it twice, so the callbacks must
// tolerate both; Segna does.
void PerMaterialiSolaiUsati(const TInputMovra& m, const std::function<void(int)>& cls,
                            const std::function<void(int)>& acciaio)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    // The flags are worked out again from the panels instead of being read from TipiSolaioUsati,
    // so this function gives the right answer even if the general detection has not run.
    const std::vector<bool> usati = RilevaTipiSolaioUsati(m);
    for (std::size_t t = 1; t < usati.size(); ++t) {
        if (!usati[t])
            continue;
        // `t` is the 1-based floor type while TipiSolaio is a 0-based vector: type 1 is element 0.
        const auto& s = d.TipiSolaio[t - 1].Solaio;
        // Kind 3 reports no material at all, and kind 11 below reports its concrete but no steel.
        if (s.Tipo == 3)
            continue;
        cls(s.NumMatCls);
        if (s.Tipo != 11)
            acciaio(s.NumMatAcc);
    }
}

// Visits every member and node on each storey from 0 and reports the material of the strengthening
// item it refers to. The flag tells the callback which archive the number belongs to: true for
// steel, false for FRP. The same item is reported once for each element that uses it.
void PerMaterialiRinforziUsati(const TInputMovra& m, const std::function<void(bool acciaio, int)>& segna)
{
    auto segnaFrp = [&](int id) {
        // An id of 0 or one past the stored list means no strengthening to report, and GetFrp is
        // then not called.
        if (id < 1 || id > static_cast<int>(m.GestioneFrp.Dati().size()))
            return;
        const auto r = m.GestioneFrp.GetFrp(id);
        // Class 0 is the FRP case; any other class is reported as steel.
        segna(r.Classe() != 0, r.Materiale());
    };
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
            segnaFrp(m.GestioneAste.getAsta1(p, n).IdFrp);
    for (int p = 0; p <= m.GestioneNodi.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneNodi.numElementi(p); ++n)
            segnaFrp(m.GestioneNodi.getNodo(p, n).IdFrp);
}

// Rebuilds every usage list from the model. The sources only add marks, so their order does not
// affect the result, except that the lists must be emptied before the first of them.
void RilevaMaterialiUsatiPerCategoria(const TInputMovra& m, const vantor2::TEditorMaterialiDialog&)
{
    // Starting from fresh vectors keeps the marks of a model reported earlier out of this one, and
    // gives each list the eleven slots that Segna needs before it can mark anything.
    CalcestruzziUsati = CalcestruzziUsatiFondazione = CalcestruzziUsatiElevazione = Vettore();
    AcciaiArmatureUsati = AcciaiCarpenteriaUsati = LegniUsati = MuratureUsate = Vettore();
    FibreUsate = Vettore();
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const int numPiani = d.NumPiani;

    // 1. Section types used by members.
    std::vector<bool> tipologiaUsata(static_cast<std::size_t>(m.EditorTipologie.numTipologie()) + 1, false);
    // Members are scanned first to collect the section types in use, then each type is examined
    // once. A model with hundreds of members on five sections so reads five section records.
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const int t = m.GestioneAste.getAsta1(p, n).Sezione;
            if (t >= 1 && static_cast<std::size_t>(t) < tipologiaUsata.size())
                tipologiaUsata[static_cast<std::size_t>(t)] = true;
        }
    for (int t = 1; t < static_cast<int>(tipologiaUsata.size()); ++t) {
        if (!tipologiaUsata[static_cast<std::size_t>(t)])
            continue;
        vantor2::TSezione s;
        // `s` is a copy filled by the call; marks are made from it and the archive is left
        // untouched.
        m.EditorTipologie.getTipologia(t, s);
        // A section without a shape is skipped altogether, so neither its material nor its
        // strengthening types are marked.
        if (FormaTipologia(s.Forma) == TFormaTipologia::Nessuna ||
            FormaTipologia(s.Forma) == TFormaTipologia::Vuota)
            continue;
        // The section's material type selects the archive its number refers to: 0 concrete, 2
        // structural steel, 3 timber, 4 masonry. Other values mark nothing.
        switch (s.TipoMateriale) {
        case 0: SegnaCls(s.NumMateriale, s.Fondazione); break;
        case 2: Segna(AcciaiCarpenteriaUsati, s.NumMateriale); break;
        case 3: Segna(LegniUsati, s.NumMateriale); break;
        case 4: Segna(MuratureUsate, s.NumMateriale); break;
        default: break;
        }
        // The stored count is capped at 10 before it drives the loop, so a damaged count cannot
        // push the index past slot 10. Entries are read from index 1.
        const int nc = std::min<int>(s.NumConsolidamenti, 10);
        for (int i = 1; i <= nc; ++i)
            SegnaConsolidamento(m, s.Consolidamenti[i]);
    }

    // 2. Floor types of the floor-load panels.
    TipiSolaioUsati = RilevaTipiSolaioUsati(m);
    // Floor concrete is always booked as elevation, and floor steel as reinforcing bars.
    PerMaterialiSolaiUsati(
        m, [&](int n) { SegnaCls(n, false); }, [&](int n) { Segna(AcciaiArmatureUsati, n); });

    // 3. Cross-laminated panels: the timber of their first lamella. The
    // model's walls and slabs name their panel type, so the report needs no
    // calculation to list it.
    const auto& pannelli = m.TipiMuraturaArmata;
    // Remembers panel types already handled, so a type shared by many walls and slabs has its
    // layers read once. The extra slot allows direct use of the 1-based type number.
    std::vector<bool> pannelloVisto(static_cast<std::size_t>(pannelli.numTipi()) + 1, false);
    auto segnaPannello = [&](int tipo) {
        if (tipo < 1 || tipo > pannelli.numTipi() || pannelloVisto[static_cast<std::size_t>(tipo)])
            return;
        const auto& pt = pannelli.get_tipo(tipo);
        // Only kind 5 with at least one layer has a lamella to read. The type is flagged as seen
        // after this test, because asking for lamella 1 of an empty panel would have no answer.
        if (pt.Tipo != 5 || pt.Get_Xlam_NumStrati() < 1)
            return;
        pannelloVisto[static_cast<std::size_t>(tipo)] = true;
        Segna(LegniUsati, pt.Get_Xlam_Lam_NumMat(1));
    };

    // 4. Walls; 6. storey by storey, with the storey's check preferences.
    const bool nuovoProgetto = !AnalisiEsistente(m);
    // Storey 0 is included and is treated as the foundation level for wall and slab concrete.
    for (int p = 0; p <= numPiani; ++p) {
        for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
            const nubrel::TMur w = m.Muri.getMuro(n, p);
            // Material type 4 marks the masonry and then, if the wall names a panel type, tries
            // that panel's timber as well. Type 0 is concrete and takes its bar steels from the
            // storey preferences, since a wall record here supplies only the concrete number.
            // Other types mark nothing of their own, but their strengthening items are still
            // examined below.
            if (w.TipoMateriale == 4) {
                Segna(MuratureUsate, w.NumMateriale);
                if (w.TipoMuraturaArmata > 0)
                    segnaPannello(w.TipoMuraturaArmata);
            } else if (w.TipoMateriale == 0) {
                Segna(AcciaiArmatureUsati, AcciaioPiano(p, prefs::piano::Par_CA_Oriz_Mat));
                Segna(AcciaiArmatureUsati, AcciaioPiano(p, prefs::piano::Par_CA_Vert_Mat));
                Segna(CalcestruzziUsati, w.NumMateriale);
                Segna(p == 0 ? CalcestruzziUsatiFondazione : CalcestruzziUsatiElevazione, w.NumMateriale);
            }
            // 8. The wall's strengthening items.
            for (int i = 1; i <= nubrel::TMur::MaxConsolidamenti; ++i)
                if (w.Consolidamenti[i].Tipo != 0)
                    SegnaConsolidamentoMuro(m, w.Consolidamenti[i].Tipo);
        }
        for (int n = 1; n <= m.SolaiPlatee.numElementi(p); ++n) {
            const nubrel::TSol s = m.SolaiPlatee.getMaglia(n, p);
            // A slab made of a panel is finished here: its timber is marked, and the `continue`
            // stops its material number from being read as a concrete.
            if (s.TipoMuraturaArmata > 0) {
                segnaPannello(s.TipoMuraturaArmata);
                continue;
            }
            // Material 0 means the slab has none, and the bar steels of the storey must not be
            // marked on its account.
            if (s.NumMateriale == 0 || s.TipoMateriale != 0)
                continue;
            // A slab is foundation when it lies on storey 0 or when its plate typology is 0, so a
            // foundation plate on a higher storey is still booked correctly.
            SegnaCls(s.NumMateriale, p == 0 || m.SolaiPlatee.getTipologiaPiastra(n, p) == 0);
            Segna(AcciaiArmatureUsati, AcciaioPiano(p, prefs::piano::Pla_CA_Lon_Mat));
            Segna(AcciaiArmatureUsati, AcciaioPiano(p, prefs::piano::Pla_CA_Sta_Mat));
        }
        // The bars of beams and columns follow the storey's preferences in a
        // new design; an existing building's members carry their own bars.
        bool astaCA = false;
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const auto a = m.GestioneAste.getAsta1(p, n);
            // The section number is checked before Tipologia is called with it. A member without a
            // valid section is passed over, as in the first pass.
            if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie())
                continue;
            if (m.EditorTipologie.Tipologia(a.Sezione).TipoMateriale != 0)
                continue;
            astaCA = true;
            // In an assessment the steel comes from the bars stored with each member, so different
            // members may mark different steels. A member whose bars cannot be fetched marks none.
            if (!nuovoProgetto) {
                nubrel::TFerriAsta f;
                if (m.GestioneAste.getFerri(p, n, 1, f))
                    Segna(AcciaiArmatureUsati, f.NumMateriale);
            }
        }
        // The preferences hold for a whole storey, so one concrete member is enough and they are
        // marked once after the loop. All four fields are taken together, with no split between
        // beams and columns; a storey without concrete members leaves them unmarked.
        if (astaCA && nuovoProgetto)
            for (int campo : {prefs::piano::Tra_CA_Lon_Mat, prefs::piano::Tra_CA_Sta_Mat, prefs::piano::Pil_CA_Lon_Mat,
                              prefs::piano::Pil_CA_Sta_Mat})
                Segna(AcciaiArmatureUsati, AcciaioPiano(p, campo));
    }

    // 5. Plinth types under the columns.
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int s = 0; s <= std::max(0, numPiani); ++s) {
            if (!m.Plinti.esisteElemento(f, s))
                continue;
            const int tipo = m.Plinti.getPlinto(f, s).Tipo;
            if (tipo < 1 || tipo > m.EditorTipologiePlinti.numTipi())
                continue;
            const auto& t = m.EditorTipologiePlinti.getTipo(tipo);
            // Plinth concrete is foundation concrete whatever storey the plinth stands on.
            SegnaCls(t.NumMatCls, true);
            Segna(AcciaiArmatureUsati, t.NumMatAcc);
        }

    // 7. Strengthening of members and nodes, in an assessment or a pushover:
    // steel jackets and straps are structural steel, FRP sheets and strips
    // one of the FRP materials.
    if (!nuovoProgetto || d.Codici.TipoAnalisi == 2)
        PerMaterialiRinforziUsati(
            m, [](bool acciaio, int n) { Segna(acciaio ? AcciaiCarpenteriaUsati : FibreUsate, n); });
}

// ---------------------------------------------------------------------------
// Tables

void StampaTabellaCalcestruzzo(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    const vantor::TNormativa codice = NormaMateriali(m);
    const bool eurocodice = codice == vantor::TNormativa::Eurocodici;
    bool scritta = false;
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        // The size test comes first, so an empty list is never indexed. The other tables use the
        // same guard.
        if (static_cast<std::size_t>(n) >= CalcestruzziUsati.size() || !CalcestruzziUsati[static_cast<std::size_t>(n)])
            continue;
        // An existing building's concrete known from tests has no class;
        // with the tests' mean strength stored, its strengths are those the
        // assessment derives (fm/FC), printed with FC and fcm.
        const bool daProve = AnalisiEsistente(m) && ed.Esistente(vantor2::TTipoMateriale::Cls, n);
        // Read for every used material but trusted only together with `daProve`. A material from
        // tests without a mean (fm 0) is still labelled as tested where the layout shows it, but
        // keeps the strengths of its archive record and "-" for FC and fcm.
        const auto prove = ed.MaterialeEsistente(vantor2::TTipoMateriale::Cls, n);
        const bool conMedia = daProve && prove.fm > 0;
        // Its tensile strengths too, fctm and fctk,0.05 from fc = fcm/FC,
        // as the checks read them (ClsValutazione).
        const auto c = conMedia ? checks::ClsValutazione(m, n) : ed.Cls(n);
        const std::string fc = conMedia ? Format("%f", {prove.FC}) : kNuovo;
        const std::string fcm = conMedia ? Format("%1.1f", {prove.fm}) : std::string("-");
        // A missing partial factor falls back to 1.5, which also avoids a division by zero in
        // fctd. With fctk,0.05 of 18 daN/cm² and no factor stored, fctd is 18 / 1.5 = 12 daN/cm².
        const double gc = c.GammaMc > 0 ? c.GammaMc : 1.5;
        // fctd = fctk,0.05 / γc (NTC 2018 §4.1.2.1.1.2). The damage-limit
        // resistance checks take the same partial factors as the ultimate ones.
        const double fctd = c.fctk005 / gc;
        // An Rck of 0 stands for a concrete whose values the user entered, so a word is printed
        // instead of the number.
        const std::string rck = c.Rck == 0 ? std::string("Utente") : Format("%d", {c.Rck});
        // The heading and column titles wait for the first used concrete. Opening them before the
        // loop would leave an empty table, and use up a letter, when the model has no concrete.
        if (!scritta) {
            scritta = true;
            ApriSottoparagrafo(" - Calcestruzzo");
            if (eurocodice) {
                ImpostaCarattereTabelle();
                // Widths, the count given to ApriTabellaBuffer, the titles and the row cells below
                // must agree in number and order: 19 in this layout, 20 in the other. A column
                // added to one has to be added to all four.
                Colonne({1000, 900, 650, 850, 1000, 500, 650, 650, 900, 700, 900, 900, 900, 900, 900, 900, 900, 900, 900});
                ApriTabellaBuffer(19);
                Celle({"Nome", "Rck [daN/cm²]", SimboloIntestazione("n", ""), "ps [daN/m³]", SimboloIntestazione("a", "t [1/°C]"), "FC",
                       SimboloIntestazione("g", "m,c"), SimboloIntestazione("g", "m,t"), "Ec [daN/cm²]", "Ect/Ec", "fck [daN/cm²]",
                       "fcm [daN/cm²]", "fcd [daN/cm²]", "fctd [daN/cm²]", "fctk,0.05 [daN/cm²]", SimboloIntestazione("e", "c2 [‰]"),
                       SimboloIntestazione("e", "cu2 [‰]"), "Classe", "fctm"});
            } else {
                v::StampaCharSize = 6;
                Colonne({650, 900, 900, 650, 850, 1000, 900, 500, 650, 700, 700, 900, 900, 900, 900, 900, 900, 900, 900,
                         900});
                ApriTabellaBuffer(20);
                Celle({"Nome", "Classe", "Rck [daN/cm²]", SimboloIntestazione("n", ""), "ps [daN/m³]", SimboloIntestazione("a", "t [1/°C]"),
                       "Ec [daN/cm²]", "FC", SimboloIntestazione("g", "m,c"), "Ect/Ec", "fck [daN/cm²]", "fcm [daN/cm²]",
                       "fcd SLU [daN/cm²]", "fctd SLU [daN/cm²]", "fcd SLD [daN/cm²]", "fctd SLD [daN/cm²]",
                       "fctk,0.05 [daN/cm²]", "fctm [daN/cm²]", SimboloIntestazione("e", "c2 [‰]"), SimboloIntestazione("e", "cu2 [‰]")});
            }
            RigaTabellaBuffer(true, false, true);
        }
        // The single partial factor fills both the γm,c and γm,t cells in this layout. In the
        // other one, fcd and fctd are each printed twice, once for SLU and once for SLD.
        if (eurocodice)
            Celle({c.Nome, rck, Format("%f", {c.Poisson}), Format("%1.0f", {c.GetPesoSP()}), Format("%1.0e", {c.AlfaT}),
                   fc, Format("%f", {gc}), Format("%f", {gc}), Format("%1.1f", {c.Ec}), Format("%f", {c.EctSuEc}),
                   Format("%1.1f", {c.fck}), fcm, Format("%1.1f", {c.fcd}), Format("%1.1f", {fctd}),
                   Format("%1.1f", {c.fctk005}), Format("%f", {c.epsC2}), Format("%f", {c.epsCu}),
                   c.TipoDaNorm(codice), Format("%1.1f", {c.fctm})});
        else
            Celle({c.Nome, daProve ? std::string("da prove") : c.TipoDaNorm(codice), rck, Format("%f", {c.Poisson}),
                   Format("%1.0f", {c.GetPesoSP()}), Format("%1.0e", {c.AlfaT}), Format("%1.1f", {c.Ec}), fc,
                   Format("%f", {gc}), Format("%f", {c.EctSuEc}), Format("%1.1f", {c.fck}), fcm, Format("%1.1f", {c.fcd}),
                   Format("%1.1f", {fctd}), Format("%1.1f", {c.fcd}), Format("%1.1f", {fctd}),
                   Format("%1.1f", {c.fctk005}), Format("%1.1f", {c.fctm}), Format("%f", {c.epsC2}),
                   Format("%f", {c.epsCu})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaMateriali(scritta);
}

void StampaTabellaAcciaioArmature(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    // Text style is set again at the start because the concrete table returns without restoring it
    // after changing the character settings.
    ImpostaCarattereTesto();
    const bool eurocodice = NormaMateriali(m) == vantor::TNormativa::Eurocodici;
    bool scritta = false;
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        if (static_cast<std::size_t>(n) >= AcciaiArmatureUsati.size() || !AcciaiArmatureUsati[static_cast<std::size_t>(n)])
            continue;
        // A steel from tests with its mean strength stored: fy = fym/FC,
        // the FC column its confidence factor.
        const bool daProve = AnalisiEsistente(m) && ed.Esistente(vantor2::TTipoMateriale::AcciaioArmature, n);
        const auto prove = ed.MaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, n);
        const bool conMedia = daProve && prove.fm > 0;
        const auto a = conMedia ? checks::AcciaioValutazione(m, n) : ed.AcciaioArm(n);
        const std::string fc = conMedia ? Format("%f", {prove.FC}) : kNuovo;
        // A missing factor becomes 1.15. With fyk 4500 daN/cm², fyd is 4500 / 1.15 = 3913.0 and
        // the serviceability limit below is 0.8 × 4500 = 3600.
        const double gs = a.GammaS > 0 ? a.GammaS : 1.15;
        const double fyd = a.fyk / gs;
        // NTC 2018 §4.1.2.2.5.2: 0.8 fyk under the characteristic combination;
        // §4.1.2.1.2.2: εud = 0.9 εuk.
        const double fSle = 0.8 * a.fyk;
        // An existing building's steel known from tests: its strengths are
        // the user's, and the tests are what the reader must be told.
        const std::string tipo =
            daProve ? std::string("da prove")
            : vantor2::AcciaioArmatureUtente(a)
                ? std::string("Utente")
                : std::string(vantor2::DescrTipoAcciaioArmatureNTC[static_cast<std::size_t>(vantor2::GradoAcciaioArmatureNTC(a))]);
        if (!scritta) {
            scritta = true;
            ApriSottoparagrafo(" - Acciaio per C.A.");
            ImpostaCarattereTabelle();
            // The Eurocode layout has 9 columns and prints "-" under γE. The other has 12, adding
            // Es, the SLD strength, the ratio k and the ultimate strain.
            if (eurocodice) {
                Colonne({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
                ApriTabellaBuffer(9);
                Celle({"Nome", "Tipo", SimboloIntestazione("g", "m"), SimboloIntestazione("g", "E"), "FC", "fyk [daN/cm²]", "ftk [daN/cm²]",
                       "fd (S.L.U.) [daN/cm²]", "fd (S.L.E.) [daN/cm²]"});
            } else {
                Colonne({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
                ApriTabellaBuffer(12);
                Celle({"Nome", "Tipo", SimboloIntestazione("g", "m"), "FC", "Es [daN/cm²]", "fyk [daN/cm²]", "ftk [daN/cm²]",
                       "fd SLU [daN/cm²]", "fd SLD [daN/cm²]", "fd SLE [daN/cm²]", "k", SimboloIntestazione("e", "ud [‰]")});
            }
            RigaTabellaBuffer(true, false, true);
        }
        if (eurocodice)
            Celle({a.Nome, tipo, Format("%f", {gs}), "-", fc, Format("%1.1f", {a.fyk}), Format("%1.1f", {a.ftk}),
                   Format("%1.1f", {fyd}), Format("%1.1f", {fSle})});
        else
            Celle({a.Nome, tipo, Format("%f", {gs}), fc, Format("%1.1f", {a.Es}), Format("%1.1f", {a.fyk}),
                   Format("%1.1f", {a.ftk}), Format("%1.1f", {fyd}), Format("%1.1f", {fyd}), Format("%1.1f", {fSle}),
                   Format("%f", {a.fyk > 0 ? a.ftk / a.fyk : 0.0}), Format("%f", {0.9 * a.epsUk})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaMateriali(scritta);
    ImpostaCarattereTesto();
}

void StampaTabellaAcciaioCarpenteria(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    ImpostaCarattereTesto();
    const bool eurocodice = NormaMateriali(m) == vantor::TNormativa::Eurocodici;
    bool scritta = false;
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        if (static_cast<std::size_t>(n) >= AcciaiCarpenteriaUsati.size() ||
            !AcciaiCarpenteriaUsati[static_cast<std::size_t>(n)])
            continue;
        const auto& s = ed.Generico(TTipoMateriale::AcciaioCarpenteria, n);
        const int grado = checkdata::GradoAcciaioCarpenteria(s);
        // Missing elastic data are replaced so that the row stays complete: E 2100000 daN/cm², ν
        // 0.3, weight 7850 daN/m³.
        const double E = s.E > 0 ? s.E : 2100000.0;
        // ν follows from G = E / (2(1 + ν)). With E 2100000 and G 807692 it gives 1.3 − 1 = 0.3,
        // the same as the fallback used when G is not stored.
        const double nu = s.G > 0 ? E / (2.0 * s.G) - 1.0 : 0.3;
        const double ps = s.PesoSpecifico > 0 ? s.PesoSpecifico : 7850.0;
        // NTC 2018 §11.3.4.1: α = 12·10⁻⁶ /°C; Tab. 4.2.VII: γM1 1.05, γM2 1.25.
        const double alfa = 1.2e-5;
        double gM0 = s.Gamma > 0 ? s.Gamma : 1.05;
        // A steel from tests with its mean strength stored: fy = fym/FC with
        // γM0 1, as the assessment's member checks take it
        // (AcciaioCarpenteriaValutazione), FC in its column.
        const bool daProve = AnalisiEsistente(m) && ed.Esistente(TTipoMateriale::AcciaioCarpenteria, n);
        const auto prove = ed.MaterialeEsistente(TTipoMateriale::AcciaioCarpenteria, n);
        const bool conMedia = daProve && prove.fm > 0;
        // These start as the entered strengths, already in daN/cm², and are replaced only if the
        // assessment yields its own.
        double fy = s.fk, fu = s.fk2;
        if (conMedia) {
            try {
                const auto a = checks::AcciaioCarpenteriaValutazione(m, n);
                // The checks work in N/mm², hence the factor 10: 235 N/mm² becomes 2350 daN/cm².
                // The three values are assigned after the call has returned, so an exception
                // leaves all of them as entered and never a mixture.
                fy = 10.0 * a.fy, fu = 10.0 * a.fu, gM0 = a.GammaM0;
            } catch (const vantor::EMovra&) {
                // A record the checks refuse: printed as entered, the
                // checks' error names it.
            }
        }
        const std::string fc = conMedia ? Format("%f", {prove.FC}) : kNuovo;
        const std::string tipoProve = "da prove";
        if (!scritta) {
            scritta = true;
            ApriSottoparagrafo(" - Acciaio per carpenteria.");
            ImpostaCarattereTabelle();
            // The two layouts order their columns differently, for instance fy and fu before the
            // γM factors here and after them in the other, so a row cannot be shared between them.
            if (eurocodice) {
                Colonne({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 800, 800, 800});
                ApriTabellaBuffer(12);
                Celle({"Nome", "Tipo", "žnž", "žažt [1/°C]", "E  [daN/cm²]", "ps [daN/m³]", "FC", "fy [daN/cm²]",
                       "fu [daN/cm²]", "žgžM0", "žgžM1", "žgžM2"});
            } else {
                Colonne({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 800, 800, 800, 1000, 1000});
                ApriTabellaBuffer(13);
                Celle({"Nome", "Norm.", "Tipo", "žnž", "ps [daN/m³]", "žažt [1/°C]", "E  [daN/cm²]", "FC", "žgžM0",
                       "žgžM1", "žgžM2", "fy [daN/cm²]", "fu [daN/cm²]"});
            }
            RigaTabellaBuffer(true);
        }
        if (eurocodice) {
            Celle({s.Nome, daProve ? tipoProve : vantor2::DescrTipoAcciaioCarpenterie[static_cast<std::size_t>(grado)],
                   Format("%f", {nu}), Format("%1.2e", {alfa}), Format("%1.1f", {E}), Format("%1.0f", {ps}), fc,
                   Format("%1.1f", {fy}), Format("%1.1f", {fu}), Format("%f", {gM0}), Format("%f", {1.05}),
                   Format("%f", {1.25})});
        } else {
            // The description comes as two texts, one for each of the "Norm." and "Tipo" columns.
            // The copy is not const because a steel from tests replaces both.
            auto ec = vantor2::DescrTipoAcciaioCarpenterieEC(grado);
            if (daProve)
                ec = {tipoProve, "-"};
            Celle({s.Nome, ec[0], ec[1], Format("%f", {nu}), Format("%1.0f", {ps}), Format("%1.2e", {alfa}),
                   Format("%1.1f", {E}), fc, Format("%f", {gM0}), Format("%f", {1.05}), Format("%f", {1.25}),
                   Format("%1.1f", {fy}), Format("%1.1f", {fu})});
        }
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaMateriali(scritta);
    ImpostaCarattereTesto();
}

void StampaTabellaLegno(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    const vantor::TNormativa codice = NormaMateriali(m);
    bool scritta = false;
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        if (static_cast<std::size_t>(n) >= LegniUsati.size() || !LegniUsati[static_cast<std::size_t>(n)])
            continue;
        const auto& l = ed.Generico(TTipoMateriale::Legno, n);
        const auto classe = checkdata::ClasseLegnoDaMateriale(l, ed.ClassificazioneLegno(n));
        checkdata::TProfiloLegno p;
        std::string nomeClasse;
        // The profile normally comes from the tabulated strength classes. Class type 4, or a class
        // the table does not know, falls back to the values stored in the record, so `p` is filled
        // on every path.
        if (classe.Tipo == 4 ||
            !checkdata::ProfiloLegnoTabellato(
                checkdata::CodiceLegnoDaMateriale(classe.Tipo, classe.Classe, classe.SottoClasse, classe.FlagTipo), p,
                nomeClasse))
            p = checkdata::ProfiloLegnoDaRecord(l, n);
        // The type text splits at its hyphens: the standard before the
        // first, the short name after the last.
        const std::string testo = checkdata::DescrTipoLegno(classe.Tipo);
        // Without a hyphen both parts keep the whole text. For a text such as "A - B - C" the
        // standard is "A " and the short name "C"; the middle part is not printed.
        std::string norma = testo, breve = testo;
        if (const auto i = testo.find('-'); i != std::string::npos) {
            norma = testo.substr(0, i);
            breve = testo.substr(testo.rfind('-') + 1);
            const auto a = breve.find_first_not_of(' '), b = breve.find_last_not_of(' ');
            // The blanks around the short name are trimmed. A part made only of blanks gives an
            // empty string, since substr with npos as its start would throw.
            breve = a == std::string::npos ? std::string() : breve.substr(a, b - a + 1);
        }
        std::string cl = checkdata::descrClasseLegno_SL(classe.Tipo, classe.Classe);
        // A timber from tests: no class of its own; with the tests' mean
        // strength stored, its profile the assessment's (every strength in
        // proportion to fm/FC, LegnoValutazione), FC in its column.
        const bool daProve = AnalisiEsistente(m) && ed.Esistente(TTipoMateriale::Legno, n);
        const auto prove = ed.MaterialeEsistente(TTipoMateriale::Legno, n);
        const bool conMedia = daProve && prove.fm > 0;
        // The class text is replaced for every tested timber, while the profile below changes only
        // when a mean strength is stored.
        if (daProve)
            cl = "da prove";
        if (conMedia) {
            try {
                // The profile is replaced as a whole and only after the call succeeds; if it
                // throws, the tabulated or recorded one chosen above remains.
                p = checks::LegnoValutazione(m, n).Profilo;
            } catch (const vantor::EMovra&) {
                // Printed as entered: the checks' error names it.
            }
        }
        const std::string fc = conMedia ? Format("%f", {prove.FC}) : kNuovo;
        if (!scritta) {
            scritta = true;
            const auto& codici = m.DatiGenModello.StrutturaDatiGenerali.Codici;
            std::string titolo = " - Legno.";
            // The heading names DIN 1052 when the model's verification method is not 0. Only the
            // title depends on it, not the values in the rows.
            if (codici.MetodoVerifica != 0)
                titolo = " - Legno. (DIN 1052)";
            ApriSottoparagrafo(titolo);
            v::StampaCharSize = 6;
            Colonne({2000, 2000, codice == vantor::TNormativa::DM2008 ? 600 : 1000, 1000, 1000, 1000, 1000, 1000, 1500, 1000, 1000, 1000});
            ApriTabellaBuffer(12);
            Celle({"Nome", "Norm.", "Classe", "P. spec. [daN/m³]", "FC", "E0,mean [daN/cm²]", "E,0.05 [daN/cm²]",
                   "G,mean [daN/cm²]", "fm,k           [daN/cm²]", "ft,0,k [daN/cm²]", "fc,0,k [daN/cm²]",
                   "fv,k [daN/cm²]"});
            RigaTabellaBuffer(true);
        }
        // The profile is in N/mm²; the report's unit is daN/cm².
        Celle({Format("%s (%s)", {l.Nome, breve}), norma, cl, Format("%f", {l.PesoSpecifico}), fc,
               Format("%f", {10.0 * p.E0mean}), Format("%f", {10.0 * p.E005}), Format("%f", {10.0 * p.Gmean}),
               Format("%f", {10.0 * p.fmk}), Format("%f", {10.0 * p.ft0k}), Format("%f", {10.0 * p.fc0k}),
               Format("%f", {10.0 * p.fvk})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaMateriali(scritta);
    ImpostaCarattereTesto();
}

void StampaTabellaMuratura(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    const bool dm2008 = NormaMateriali(m) == vantor::TNormativa::DM2008;
    bool scritta = false;
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        if (static_cast<std::size_t>(n) >= MuratureUsate.size() || !MuratureUsate[static_cast<std::size_t>(n)])
            continue;
        const auto& w = ed.Generico(TTipoMateriale::Muratura, n);
        // Same relation as for steel: E 15000 and G 5000 give 1.5 − 1 = 0.5. Here no default is
        // assumed, so a masonry without G shows "-".
        const std::string nu = w.G > 0 ? Format("%f", {w.E / (2.0 * w.G) - 1.0}) : std::string("-");
        // The masonry record holds no thermal coefficient, masonry type,
        // block strengths or fvk,lim: those cells say so with "-", as the
        // mortar's when the material does not state it.
        if (!scritta) {
            scritta = true;
            ApriSottoparagrafo(" - Muratura");
            v::StampaCharSize = 6;
            // DM2008 gets the full table of 17 columns. Other codes get 6, with elastic data and
            // weight but no strengths; the row below must use the same test as the header.
            if (dm2008) {
                for (int c = 0; c < 17; ++c)
                    Colonna(c, c == 4 ? 1200 : 800, 1, c == 0);
                ApriTabellaBuffer(17);
                Celle({"Nome", "Tipo", "Malta", SimboloIntestazione("n", ""), SimboloIntestazione("a", "t [1/°C]"), "FC", SimboloIntestazione("g", "m"),
                       SimboloIntestazione("g", "Rd"), "E [daN/cm²]", "G [daN/cm²]", "fbk [daN/cm²]", "fbk,Or [daN/cm²]",
                       "fk - fm [daN/cm²]", "fvk0 [daN/cm²]", "fvk,lim [daN/cm²]", SimboloIntestazione("t", "0 [daN/cm²]"),
                       "ps [daN/m³]"});
            } else {
                for (int c = 0; c < 6; ++c)
                    Colonna(c, c == 2 ? 1200 : 800, 1, c == 0);
                ApriTabellaBuffer(6);
                Celle({"Nome", SimboloIntestazione("n", ""), SimboloIntestazione("a", "t [1/°C]"), "E [daN/cm²]", "G [daN/cm²]", "ps [daN/m³]"});
            }
            RigaTabellaBuffer(true, false, true);
        }
        // τ0, the strength of diagonal cracking, is the material's own value
        // beside fvk0 (fv0) of sliding; "-" when not given.
        const float tau0 = ed.TaglioMuratura(n).Tau0;
        const uint8_t malta = ed.TaglioMuratura(n).Malta;
        if (dm2008)
            Celle({w.Nome, "-", malta != 0 ? vantor2::descrTipoMalta(malta) : std::string("-"), nu, "-", kNuovo, Format("%f", {w.Gamma}), "-", Format("%f", {w.E}),
                   Format("%f", {w.G}), "-", "-", Format("%f", {w.fk}), Format("%f", {w.fk2}), "-",
                   tau0 > 0 ? Format("%f", {tau0}) : std::string("-"), Format("%f", {w.PesoSpecifico})});
        else
            Celle({w.Nome, nu, "-", Format("%f", {w.E}), Format("%f", {w.G}), Format("%f", {w.PesoSpecifico})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaMateriali(scritta);
    ImpostaCarattereTesto();
}

// Needs only the archive: the columns are the same for every code, and no test results are applied
// to fibres.
void StampaTabellaFibra(const TInputMovra&, const vantor2::TEditorMaterialiDialog& ed)
{
    bool scritta = false;
    // Turns a stored code into its description. A code past the end of the table prints "-"
    // instead of reading outside it. The lambda is generic so that the four description tables can
    // share it.
    auto voce = [](const auto& tabella, uint8_t codice) {
        return codice < tabella.size() ? std::string(tabella[codice]) : std::string("-");
    };
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        if (static_cast<std::size_t>(n) >= FibreUsate.size() || !FibreUsate[static_cast<std::size_t>(n)])
            continue;
        const auto& f = ed.Frp(n);
        if (!scritta) {
            scritta = true;
            ApriSottoparagrafo(" - Fibra");
            v::StampaCharSize = 6;
            // One width per column, in the order of the titles below; the array, the loop bound,
            // the table size and the cells all count 16.
            const int larghezze[16] = {650, 900, 650, 1300, 850, 1000, 650, 650, 650, 650, 650, 650, 650, 650, 650, 650};
            for (int c = 0; c < 16; ++c)
                Colonna(c, larghezze[c], 1, c == 0);
            ApriTabellaBuffer(16);
            Celle({"Nome", "Tipo Fibre", "Tipo Applicazione", "Sistema", "Tipo Esposizione", "Ef [GPa]",
                   SimboloIntestazione("e", "fk [‰]"), "ffk [MPa]", SimboloIntestazione("a", "fE"),
                   SimboloIntestazione("a", "ff"), SimboloIntestazione("h", "a"), "Efd [GPa]",
                   SimboloIntestazione("g", "f"), SimboloIntestazione("g", "fd"), "ffd [MPa]", "PS [g/cm³]"});
            RigaTabellaBuffer(true, false, true);
        }
        // The record keeps no αfE and αff: their cells say so with "-". The
        // system (impregnated in place or preformed) sets the debonding
        // strength the checks took.
        Celle({f.Nome, voce(vantor2::DescrTipoFibraFrp, f.TipoFibra),
               voce(vantor2::DescrTipoApplicazioneFrp, f.TipoApplicazione),
               voce(vantor2::DescrSistemaFrp, f.Sistema),
               voce(vantor2::DescrTipoEsposizioneFrp, f.TipoEsposizione), Format("%f", {f.Ef}),
               Format("%f", {f.EpsFk}), Format("%f", {f.ffk()}), "-", "-", Format("%f", {f.EtaA}),
               Format("%f", {f.Efd}), Format("%f", {f.GammaF}), Format("%f", {f.GammaFd}), Format("%f", {f.ffd}),
               Format("%f", {f.PesoSpecifico})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaMateriali(scritta);
    ImpostaCarattereTesto();
}

} // namespace report
