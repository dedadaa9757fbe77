/*
 * Writes the report chapters on the model's input: general data, site and spectra, materials,
 * loads, nodes, plates, soil columns, snow and fixed lines. A chapter typically prints a heading
 * and legend, sets columns, opens the table, fills the shared TestiCelle, emits rows and closes
 * the table. Cell texts persist between rows, and several loops use this to show an element's
 * identification once. Some data come from the model, others from the solver input in SefInputRel;
 * several chapters throw when it is absent. Print alignment and font are shared state too, so a
 * chapter that changes them restores them.
 */
#include "report/input/URelazione_Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <vector>

#include "modules/neve/Calcolocarneve.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checks/foundations/UCopriferriPlinto.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Matematica3d.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/input/URelazione_Materiali.h"

namespace fs = std::filesystem;

namespace report {

namespace v = vantor;
using nubrel::TInputMovra;
using v::Format;

namespace {

// Falls back when the storey has no name of its own: storey 0 becomes "Fondazione" and storey 3
// becomes "Piano 3". The tables of this chapter group use this function, so a storey reads the
// same in all of its rows.
std::string NomePiano(const TInputMovra& m, int piano)
{
    const std::string n = m.DatiGenModello.getNomePiano(piano);
    return n.empty() ? (piano == 0 ? std::string("Fondazione") : "Piano " + std::to_string(piano)) : n;
}

// A code outside 1 to 6 gives an empty text, which leaves the label in the general data with
// nothing after its colon.
std::string LetteraSuolo(int c)
{
    switch (c) {
    case 1: return "A";
    case 2: return "B";
    case 3: return "C";
    case 4: return "D";
    case 5: return "E";
    case 6: return "S1-S2";
    default: return {};
    }
}

vantor::TNormativa CodiceNorma(const TInputMovra& m) { return m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa; }

// Counts the horizontal members of one storey. The range test is needed because the summary table
// runs up to NumPianiUsatiRel, which is a different count from the storeys that GestioneAste
// holds; a storey outside them simply has no beams.
int NumeroTravi(const TInputMovra& m, int piano)
{
    int n = 0;
    if (piano < 0 || piano > m.GestioneAste.numPiani())
        return 0;
    for (int i = 1; i <= m.GestioneAste.numElementi(piano); ++i)
        if (nubrel::AstaOrizzontale(m.GestioneAste.getAsta1(piano, i).TipoAsta))
            ++n;
    return n;
}

// Prints, for each storey, the lowest foot and highest top among the fixed lines, the least and
// greatest storey height, and the numbers of columns and beams. Elevations are not read per
// storey: they are built up by adding the column heights along each fixed line.
void StampaRiepilogoPiani(const TInputMovra& m)
{
    Colonne({1000, 1000, 1000, 1000, 1000, 1000, 1000});
    ApriTabellaBuffer(7);
    Celle({"Impalcato", "Quota assoluta min [cm]", "Quota assoluta max [cm]", "Quota relativa min [cm]",
           "Quota relativa max [cm]", "Numero Colonne", "Numero Travi"});
    RigaTabellaBuffer(true);
    const int nf = m.FiliFissi.numFili();
    // One running elevation per fixed line, starting at the line's own Z. The extra entry lets the
    // 1-based line number index the vector directly.
    std::vector<float> quota(static_cast<std::size_t>(nf) + 1, 0.0f);
    for (int f = 1; f <= nf; ++f)
        quota[static_cast<std::size_t>(f)] = m.FiliFissi.getFilo(f).Z;
    // The storeys must be walked upwards from 0 without gaps, because each pass leaves the
    // elevations at the foot of the next storey. A line at Z = 0 with heights 50 and 300 gives 0
    // to 50 for storey 0 and 50 to 350 for storey 1.
    for (int s = 0; s <= NumPianiUsatiRel; ++s) {
        float absMin = 3.2e6f, absMax = 0, relMin = 3.2e6f, relMax = 0;
        int colonne = 0;
        for (int f = 1; f <= nf; ++f) {
            // Taken by reference: the foot is compared before the height is added and the top
            // after it, and the sum stays in the vector for the next storey.
            auto& q = quota[static_cast<std::size_t>(f)];
            absMin = std::min(absMin, q);
            const nubrel::TPilastro p = m.Pilastri.getPilastro(f, s);
            q += p.Altezza;
            absMax = std::max(absMax, q);
            relMin = std::min(relMin, p.Altezza);
            relMax = std::max(relMax, p.Altezza);
            // A column is counted when it has a section, while its height moves the elevation in
            // either case, so a line without a column on this storey still reaches the next one at
            // the stored height.
            if (p.Sezione > 0)
                ++colonne;
        }
        // Without fixed lines the inner loop never replaces the large starting values, so the
        // minima are set to 0 to keep them out of the table.
        if (nf == 0)
            absMin = relMin = 0;
        Celle({NomePiano(m, s), Format("%f", {absMin}), Format("%f", {absMax}), Format("%f", {relMin}),
               Format("%f", {relMax}), Format("%d", {colonne}), Format("%d", {NumeroTravi(m, s)})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
}

// Prints one class of service when the members agree, otherwise a sentence naming the most
// frequent class as the base and the others after it. The counts come from the members' own
// ClasseServizio, while the single-class line prints the value of the general data.
void StampaClasseServizioLegno(const TInputMovra& m)
{
    // Entry 0 is a filler so that the class number is the index; the counts proper sit in entries
    // 1 to 3.
    std::array<int, 4> conta{-1, 0, 0, 0};
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const int c = m.GestioneAste.getAsta1(p, n).ClasseServizio;
            if (c >= 1 && c <= 3)
                ++conta[static_cast<std::size_t>(c)];
        }
    // Gives the class with the highest count. The comparison is strict, so on a tie the lower
    // class wins: counts 5, 5, 2 give class 1.
    auto massimo = [&] {
        int k = 1;
        for (int i = 2; i <= 3; ++i)
            if (conta[static_cast<std::size_t>(i)] > conta[static_cast<std::size_t>(k)])
                k = i;
        return k;
    };
    const int somma = conta[1] + conta[2] + conta[3];
    int k = massimo();
    // True when one class holds the whole total, and also when no member has a class, since then
    // every count and the sum are 0 and the general data's value is the one to show.
    if (conta[static_cast<std::size_t>(k)] == somma) {
        StampaRigaFormattata(Format("Classe di servizio per le strutture in legno\t\t: %d",
                                    {static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Materiali.ClasseServizioLegno)}),
                             false, 3);
        return;
    }
    std::string t = "La classe di servizio base del legno è " + std::to_string(k);
    // Setting the count to 0 takes the class out, so that calling massimo again yields the next
    // most frequent. With counts 2, 7, 1 the base is class 2, then class 1 is named, then class 3,
    // and the text reads "classe 1 e 3."
    conta[static_cast<std::size_t>(k)] = 0;
    k = massimo();
    // The earlier test on the sum guarantees that a second class is left here. Whether a third
    // exists decides between closing the sentence with a full stop and adding " e " with its
    // number.
    if (conta[static_cast<std::size_t>(k)] > 0) {
        t += ". Sono presenti anche elementi di classe " + std::to_string(k);
        conta[static_cast<std::size_t>(k)] = 0;
        k = massimo();
        t += conta[static_cast<std::size_t>(k)] < 1 ? std::string(".") : " e " + std::to_string(k) + ".";
    }
    t += " Si rimanda ai risultati delle verifiche per il valore elemento per elemento.";
    StampaRigaFormattata("Classe di servizio per le strutture in legno\t\t: " + t, false, 3);
}

// The plinth types the model's plinths use: the ones the check runs on,
// before the checks as after.
std::set<int> TipiPlintiModello(const TInputMovra& m)
{
    // A set, so a type used by many plinths is examined once and the types come out in ascending
    // order.
    std::set<int> tipi;
    const int piani = std::max(0, m.DatiGenModello.StrutturaDatiGenerali.NumPiani);
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f)
        for (int s = 0; s <= piani; ++s) {
            const int tipo = m.Plinti.getPlinto(f, s).Tipo;
            // A type number outside the list of plinth types is passed over, so the numbers
            // returned can be given to getTipo without a further test.
            if (tipo >= 1 && tipo <= m.EditorTipologiePlinti.numTipi())
                tipi.insert(tipo);
        }
    return tipi;
}

// The least and the largest of the covers of one family of bars.
struct TIntervalloCopriferri {
    // min and max have no meaning until this is true; readers of the interval test it first.
    bool usato = false;
    double min = 0, max = 0;
    // The first value sets both ends and later ones widen them: 3.5 followed by 3.0 gives 3.0 to
    // 3.5. The flag has to be set last, because both lines above it ask whether this is the first
    // value.
    void Aggiungi(double v)
    {
        min = usato ? std::min(min, v) : v;
        max = usato ? std::max(max, v) : v;
        usato = true;
    }
};

// The covers of one family of a plinth's bars, by where the check took them
// from (indexed by TOrigineCopriferriPlinto).
using TCopriferriPerOrigine = std::array<TIntervalloCopriferri, 4>;

// The covers the plinths' check lays its bars at (CopriferriPlinto), over
// the model's plinth types: the bodies' of every type, the piles' of the
// types on piles (of every type when the records name piles the model's
// types no longer have), the sockets' of the types with a socket: their own
// general-data figure by the body's source (a durability cover above it
// under the durability set's), the body's for a model that never set the
// socket's (`bicchiereComeCorpo`).
struct TCopriferriPlintiStampa {
    // paliTutti holds the pile cover of every type examined, pali just that of the types on piles.
    // StampaCopriferri chooses between them according to paliNelModello.
    TCopriferriPerOrigine corpo, pali, paliTutti, bicchiere, bicchiereComeCorpo;
    bool paliNelModello = false, bicchiereNelModello = false;
};

// Goes once through the plinth types in use, asks CopriferriPlinto for the covers and files each
// figure under the source it came from. Taking the figures from the check's own function keeps the
// report in line with what the check uses.
TCopriferriPlintiStampa CopriferriPlintiModello(const TInputMovra& m)
{
    TCopriferriPlintiStampa c;
    for (const int n : TipiPlintiModello(m)) {
        const auto& tipo = m.EditorTipologiePlinti.getTipo(n);
        // The two flags are updated before the covers are computed, so a type whose materials
        // raise an error below still counts as having piles or a socket.
        c.paliNelModello = c.paliNelModello || tipo.Tipo == 1;
        c.bicchiereNelModello = c.bicchiereNelModello || tipo.Bicchiere;
        // A material number that was not set falls back to the first material, for concrete and
        // for steel alike.
        const int nCls = tipo.NumMatCls >= 1 ? tipo.NumMatCls : 1;
        const int nAcc = tipo.NumMatAcc >= 1 ? tipo.NumMatAcc : 1;
        checks::TCopriferriPlinto cp;
        // The concrete strength needed by CopriferriPlinto comes from MaterialiPlinto. An error
        // from either call skips this type alone, and the remaining types are still collected.
        try {
            cp = checks::CopriferriPlinto(m, nCls, checks::MaterialiPlinto(m, nCls, nAcc, tipo.Nome).Cls.fck);
        } catch (const v::EMovra&) {
            continue;   // a plinth without its materials has no check to tell of
        }
        // One source index serves body and piles. The socket has a source of its own and is filed
        // by the switch further down.
        const auto o = static_cast<std::size_t>(cp.Origine);
        c.corpo[o].Aggiungi(cp.Corpo);
        c.paliTutti[o].Aggiungi(cp.Pali);
        if (tipo.Tipo == 1)
            c.pali[o].Aggiungi(cp.Pali);
        if (tipo.Bicchiere) {
            using OB = checks::TOrigineCopriferroBicchiere;
            using O = checks::TOrigineCopriferriPlinto;
            // A socket that takes the body's cover is kept apart, so that its line can say so. One
            // set by durability goes under durability. One with its own figure goes under the
            // general data if the body's cover came from durability, and otherwise under the
            // body's source: with the body from existing concrete, the socket is listed as
            // existing concrete too.
            switch (cp.OrigineBicchiere) {
            case OB::ComeCorpo: c.bicchiereComeCorpo[o].Aggiungi(cp.Bicchiere); break;
            case OB::Durabilita: c.bicchiere[static_cast<std::size_t>(O::Durabilita)].Aggiungi(cp.Bicchiere); break;
            case OB::DatiGenerali:
                // The socket's own figure, larger than the class's: the
                // general data's, whatever the body's source.
                c.bicchiere[cp.Origine == O::Durabilita ? static_cast<std::size_t>(O::DatiGenerali) : o].Aggiungi(
                    cp.Bicchiere);
                break;
            }
        }
    }
    return c;
}

// The value of a family of plinth bars: "6.00 cm", a range over the types'
// concretes ("da 3.00 a 3.50 cm"), with where each figure comes from when
// the general data ask for covers from the durability data and `fonti`:
// "6.00 cm (dai dati di durabilità, classe di esposizione XS3)", one part
// per source ("(dai dati generali)" for a figure of the general data's
// beside them, `daDurabilita`). "" when no type gives one.
std::string TestoCopriferriPlinti(const TCopriferriPerOrigine& c, int32_t classe, bool fonti, bool daDurabilita)
{
    using O = checks::TOrigineCopriferriPlinto;
    // Grows by one part per source found, joined by "; ". It stays empty when no type gave a
    // figure, and the caller takes that as the sign to print the general data's value.
    std::string testo;
    // The list fixes the order of the parts, durability first, whatever order the plinth types
    // were met in.
    for (const O o : {O::Durabilita, O::DatiGenerali, O::ClsEsistente, O::DurabilitaNonDisponibile}) {
        const auto& x = c[static_cast<std::size_t>(o)];
        if (!x.usato)
            continue;
        std::string fonte;
        switch (o) {
        case O::Durabilita:
            fonte = "dai dati di durabilità, classe di esposizione " + checkdata::NomeClasseEsposizione(classe);
            break;
        case O::DatiGenerali:
            // The plain general-data source is named only when durability covers were asked for,
            // because otherwise there is nothing to tell it apart from. The two remaining cases
            // explain an exception and carry their note whenever fonti is set.
            if (daDurabilita)
                fonte = "dai dati generali";
            break;
        case O::ClsEsistente: fonte = "dai dati generali: calcestruzzo esistente"; break;
        case O::DurabilitaNonDisponibile: fonte = "dai dati generali: durabilità non disponibile"; break;
        }
        // Equal ends print one figure and different ends a range. Durability with 4 and 4 and
        // general data with 6 and 6 give two parts, "4.00 cm" and "6.00 cm", each followed by its
        // source in brackets when fonti is true.
        testo += (testo.empty() ? "" : "; ") +
                 (x.min == x.max ? Format("%f cm", {x.min}) : Format("da %f a %f cm", {x.min, x.max})) +
                 (fonti && !fonte.empty() ? " (" + fonte + ")" : std::string());
    }
    return testo;
}

// The model's concrete plates by the cover their check takes: on the ground
// (a foundation raft or a panel on soil) or above it.
struct TPiastreModello {
    bool suTerreno = false, elevazione = false;
};

// Goes through the slab meshes of all storeys and sets one of two flags per mesh.
// getTipologiaPiastra equal to 0 counts as lying on the ground and other values as elevation, so a
// model can set both flags and get both lines in the covers block.
TPiastreModello PiastreModello(const TInputMovra& m)
{
    TPiastreModello p;
    for (int s = 0; s <= m.SolaiPlatee.numPiani(); ++s)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(s); ++n) {
            const int t = m.SolaiPlatee.getMaglia(n, s).TipoMuraturaArmata;
            // The panel type is looked up only when its number is valid. A mesh without a panel
            // type falls through and counts as a concrete plate.
            if (t >= 1 && t <= m.TipiMuraturaArmata.numTipi() && m.TipiMuraturaArmata.get_tipo(t).Tipo == 5)
                continue;   // cross-laminated timber: no cover
            (m.SolaiPlatee.getTipologiaPiastra(n, s) == 0 ? p.suTerreno : p.elevazione) = true;
        }
    return p;
}

// Whether the model holds beams above the ground and columns whose bars
// their checks lay at the general data's covers: concrete sections (a
// masonry one along a span is checked as concrete) and composite columns
// with bars in their concrete. Steel, timber, isolators and sections
// without a shape lay no bars; the foundation beams have their own line.
struct TMembratureArmate {
    bool travi = false, pilastri = false;
};

TMembratureArmate MembratureArmateModello(const TInputMovra& m)
{
    TMembratureArmate r;
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(p, n);
            // Members without a valid section number are left out, since the shape and material
            // tested below are read from that section.
            if (a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie())
                continue;
            const vantor2::TSezione& sez = m.EditorTipologie.Tipologia(a.Sezione);
            const bool trave = nubrel::AstaOrizzontale(a.TipoAsta);
            bool armata = false;
            // The shapes listed first have no bars to cover and leave armata false. A composite
            // section needs both the concrete material and bars in it. Other shapes count when
            // they are of concrete, and masonry counts for horizontal members but not for columns.
            switch (vantor2::FormaTipologia(sez.Forma)) {
            case vantor2::TFormaTipologia::Fondazione:
            case vantor2::TFormaTipologia::Profilato:
            case vantor2::TFormaTipologia::Isolatore:
            case vantor2::TFormaTipologia::Pendolo:
            case vantor2::TFormaTipologia::Vuota:
            case vantor2::TFormaTipologia::Nessuna:
                break;
            case vantor2::TFormaTipologia::Composta:
                armata = sez.TipoMateriale == checkdata::MatCA && sez.FerriComposta.Numero > 0;
                break;
            default:
                armata = sez.TipoMateriale == checkdata::MatCA || (trave && sez.TipoMateriale == checkdata::MatMuratura);
                break;
            }
            // The conditional yields the flag itself, so one assignment sets the beam or the
            // column flag. Flags are never cleared, and one reinforced member is enough.
            if (armata)
                (trave ? r.travi : r.pilastri) = true;
        }
    return r;
}

// The covers block of the general data: a line for each family present with
// the cover its check uses. When the general data take the covers from the
// durability data each line says where its figure comes from: the plinths'
// bodies, piles and sockets from the exposure class (CopriferriPlinto), the
// other families from the general data, their checks' only cover (spans and
// columns tell in the check log a cover below the class's).
void StampaCopriferri(const TInputMovra& m)
{
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& mc = dg.Materiali;
    // Two independent switches. With the first, lines refer to the checks chapter instead of
    // giving a figure; with the second, figures carry a note of their source, and for the plinths
    // it outweighs the first.
    const bool daPreferenze = mc.CopriferriDaPreferenze != 0;
    const bool daDurabilita = mc.CopriferriDaDurabilita != 0;
    auto stampa = [](const std::string& riga) { StampaRigaFormattata(riga, false, 3); };
    // Prints a caption with the reference text when covers come from the preferences, otherwise
    // with the figure. With durability covers requested, "(dai dati generali)" tells the reader
    // that this family did not take its cover from the exposure class.
    auto riga = [&](const std::string& caption, const std::string& rif, double valore) {
        stampa(caption + (daPreferenze ? rif : Format("%f cm", {valore}) + (daDurabilita ? " (dai dati generali)" : "")));
    };
    // The presence flags must already describe this model, which is why both general-data chapters
    // call RilevaContenutiRelazione before StampaCopriferri.
    const auto& P = Presenze;
    // Beams and columns: the model's concrete members, or the check
    // records' (a member the checks found with bars).
    const TMembratureArmate armate = MembratureArmateModello(m);
    if (P.PresTraviFondazione)
        riga("Copriferro Travi di Fondazione\t\t\t: ", "Vedi Verifiche Travi di Fondazione", mc.Copriferri[1]);
    if (armate.travi || P.PresTraviCA)
        riga("Copriferro Travi di Elevazione in C.A.\t\t: ", "Vedi Verifiche Travi di Elevazione in C.A.",
             mc.Copriferri[2]);
    if (armate.pilastri || P.PresPilastriCA)
        riga("Copriferro Pilastri in C.A.\t\t\t\t: ", "Vedi Verifiche Pilastri in C.A.", mc.Copriferri[3]);
    // Floors and balconies share one cover and one line, so the presence of a single kind is
    // enough to print it.
    const bool solai = P.PresSolaiConsolidati || P.PresSolaiLegnoConsolidati || P.PresSolaiLateroCemento ||
                       P.PresSolaiLamieraCollaborante || P.PresSolaiPredalle || P.PresSolaiLamieraNonCollaborante ||
                       P.PresSolaiProfilatiSecco || P.PresSolaiPutrelle || P.PresSolaiLegno ||
                       P.PresBalconiLateroCemento || P.PresBalconiPiuSollecitati || P.PresBalconiLamieraCollaborante ||
                       P.PresBalconiPredalle || P.PresBalconiLamieraNonCollaborante || P.PresBalconiProfilatiSecco ||
                       P.PresBalconiPutrelle || P.PresBalconiLegno;
    if (solai)
        riga("Copriferro Solai\t\t\t\t\t: ", "Vedi Verifiche Solai", checkdata::CopriferroSolaiModello(dg));
    if (P.PresPareteCAGenerica || P.PresPareteCARegolare || P.PresPareteDissipativa || P.PresPareteNonDissipativa)
        riga("Copriferro Pareti\t\t\t\t\t: ", "Vedi Verifiche Pareti", mc.Copriferri[5]);
    // The foundation line appears for a plate found on the ground or for a foundation raft noted
    // in the records. The elevation line depends on the model's meshes alone, as the records
    // tested here do not tell the two positions apart.
    if (P.PresPiastreCA || P.PresPlateeFondazione) {
        const TPiastreModello piastre = PiastreModello(m);
        if (piastre.suTerreno || P.PresPlateeFondazione)
            riga("Copriferro Piastre di Fondazione\t\t\t: ", "Vedi Verifiche Piastre",
                 checkdata::CopriferroPiastraModello(dg, true));
        if (piastre.elevazione)
            riga("Copriferro Piastre di Elevazione\t\t\t: ", "Vedi Verifiche Piastre",
                 checkdata::CopriferroPiastraModello(dg, false));
    }
    // Plinths: their check takes the covers from the durability data when
    // the general data ask for it, whatever the check preferences say.
    // Before the checks the model's plinth types stand in for the records
    // that say which plinths have piles or a socket.
    const TCopriferriPlintiStampa plinti = CopriferriPlintiModello(m);
    // Once results are present the records decide whether there are piles; before that the model's
    // plinth types do. The socket on the next line follows the same rule.
    const bool pali = P.PresPaliFondazione || (!RisultatiPresenti && plinti.paliNelModello);
    const bool bicchiere = P.PresPlintiABicchiere || (!RisultatiPresenti && plinti.bicchiereNelModello);
    // A model with piles but no plinth records still goes on, so that the pile line can be
    // printed; the body and socket lines are tested again below.
    if (!P.PresPlinti && !pali)
        return;
    // Each line with its sources; a socket the model never gave its own
    // cover lays its bars at the body's, and its line says so (the body's
    // line below gives that source).
    auto rigaPlinti = [&](const std::string& caption, const std::string& rif, const std::string& testo,
                          double generale) {
        if (daPreferenze && !daDurabilita)
            stampa(caption + rif);
        else if (testo.empty())
            riga(caption, rif, generale);
        else
            stampa(caption + testo);
    };
    // Passed on to TestoCopriferriPlinti, which names the class when a figure came from
    // durability.
    const int32_t classe = mc.ClasseEsposizione;
    // The socket's own figures come first and those equal to the body's follow, marked as such.
    // Figures of 3 and 6 would read "3.00 cm", its source, then "; 6.00 cm (come il corpo del
    // plinto)". The body's part is built without sources because the next line of the report gives
    // them.
    if (P.PresPlinti && bicchiere) {
        std::string testo = TestoCopriferriPlinti(plinti.bicchiere, classe, true, daDurabilita);
        if (const std::string corpo = TestoCopriferriPlinti(plinti.bicchiereComeCorpo, classe, false, daDurabilita);
            !corpo.empty())
            testo += (testo.empty() ? "" : "; ") + corpo + " (come il corpo del plinto)";
        // If no type gave a figure, the socket cover of the general data is used when it is above
        // 0, and the body's cover otherwise.
        rigaPlinti("Copriferro Bicchiere Plinti\t\t\t\t: ", "Vedi Verifiche Plinti", testo,
                   mc.Copriferri[8] > 0 ? mc.Copriferri[8] : mc.Copriferri[9]);
    }
    if (P.PresPlinti)
        rigaPlinti("Copriferro Corpo Plinti\t\t\t\t: ", "Vedi Verifiche Plinti",
                   TestoCopriferriPlinti(plinti.corpo, classe, true, daDurabilita), mc.Copriferri[9]);
    // When the records name piles but the model's types have none, the pile covers computed for
    // all types stand in, so the line still shows figures obtained by the check's rule.
    if (pali)
        rigaPlinti("Copriferro Pali\t\t\t\t\t: ", "Vedi Verifiche Pali di fondazione",
                   TestoCopriferriPlinti(plinti.paliNelModello ? plinti.pali : plinti.paliTutti, classe, true,
                                         daDurabilita),
                   mc.Copriferri[10]);
}

} // namespace

// Collects the section types that members refer to, each once. The general data print the size of
// the set, so types defined in the editor but not used by a member do not count, nor do numbers
// outside the editor's list.
std::set<int> TipologieUsate(const TInputMovra& m)
{
    std::set<int> usate;
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            const int s = m.GestioneAste.getAsta1(p, n).Sezione;
            if (s >= 1 && s <= m.EditorTipologie.numTipologie())
                usate.insert(s);
        }
    return usate;
}

// ---------------------------------------------------------------------------
// General data

void StampaCapitoloDati()
{
    StampaIntestazione(1, " Dati");
}

// Multiplies the nominal life by the factor of the class of use and does not go below 35 years. A
// life of 50 in class 3 gives 75, and 10 in class 4 gives 20, raised to 35. Classes other than 1,
// 2 and 3 take the factor 2. With the default rounding mode a half goes to the even number: 75
// years in class 3 make 112.5, returned as 112.
int CalcolaVitaRiferimento(int vn, uint8_t classeUso)
{
    float cu = 2.0f;
    switch (classeUso) {
    case 1: cu = 0.7f; break;
    case 2: cu = 1.0f; break;
    case 3: cu = 1.5f; break;
    default: break;
    }
    return static_cast<int>(std::nearbyint(std::max(static_cast<double>(vn) * cu, 35.0)));
}

// When the coefficient comes from the axial load the value passed is ignored, as there is no
// single figure to show.
std::string DescrizioneCoeffRiduzione(bool daCaricoAssiale, float valore)
{
    return daCaricoAssiale ? std::string("da Carico Assiale") : Format(": %f", {valore});
}

namespace {

// RilevaTipiSolaioUsati gives one flag per floor type, so the number of types in use is the number
// of true flags.
int NumeroTipiSolaioUsati(const TInputMovra& m)
{
    const auto usati = RilevaTipiSolaioUsati(m);
    return static_cast<int>(std::count(usati.begin(), usati.end(), true));
}

// The opening shared by the Italian and the Eurocode chapter: heading, counts and storey table. It
// writes the chapter heading, so both callers run it before printing lines of their own.
void StampaRigheComuniDatiGenerali(const TInputMovra& m)
{
    StampaIntestazione(2, " Dati Generali");
    StampaRigaFormattata(Format("Numero Impalcati\t\t\t\t: %d", {NumPianiUsatiRel}), false, 3);
    StampaRigaFormattata(Format("Numero delle tipologie di sezioni trasversali usate\t: %d",
                                {static_cast<int>(TipologieUsate(m).size())}),
                         false, 3);
    StampaRigaFormattata(Format("Numero delle tipologie di solaio utilizzate\t\t: %d", {NumeroTipiSolaioUsati(m)}), false, 3);
    RigaVuota();
    StampaRiepilogoPiani(m);
}

// Returns the four spectra in the order SLV, SLD, SLC, SLO, on which the callers index. The second
// structure filled by getValoriSpettro is required by the call and is dropped here.
std::array<nubrel::TSpettroSito, 4> SpettriModello(const TInputMovra& m)
{
    std::array<nubrel::TSpettroSito, 4> s{};
    nubrel::TSpettroDM dm;
    m.DatiGenModello.getValoriSpettro(false, true, nubrel::grav, s, dm);
    return s;
}

} // namespace

// Writes the general data under the Italian code, from site and reference life through spectra,
// graphs and behaviour factors to soil moduli and covers. Which blocks appear depends on the
// seismic zone, the vertical component, the analysis type and whether the job is a new design.
void StampaDatiGeneraliNTC(const TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& sito = d.Sito;
    const vantor::TNormativa codice = CodiceNorma(m);
    StampaRigheComuniDatiGenerali(m);
    // Coordinates are printed only for a site that has grid points; StampaPuntiReticoloSito
    // applies the same test before it fills its table.
    if (sito.NumPuntiGriglia > 0) {
        StampaRigaFormattata(Format("Coordinate (Datum WGS84) del sito\t\t: Latitudine = %2.4f° - Longitudine = %2.4f°",
                                    {sito.Latitudine, sito.Longitudine}),
                             false, 3);
        RigaVuota();
    }
    StampaPuntiReticoloSito(m);
    RigaVuota();
    const bool sismica = sito.ZonaSismica != 0;
    StampaRigaFormattata(sismica ? "Zona sismica \t\t\t\t\t: SI" : "Zona sismica \t\t\t: NO", false, 3);
    StampaRigaFormattata("Suolo di fondazione\t\t\t\t: " + LetteraSuolo(sito.CategoriaSuolo), false, 3);
    // Computed once and passed to both the parameter table and the ordinate tables, so that these
    // describe the same curves.
    const auto spettri = SpettriModello(m);
    StampaRigaFormattata(Format("Vita nominale\t\t\t\t\t: %d", {static_cast<int>(sito.VitaNominale)}), false, 3);
    if (sismica)
        StampaRigaFormattata("Classe di duttilità: \t\t\t\t\t" + m.DatiGenModello.getDescrDuttilita(), false, 3);
    // Entry 0 is an empty text, so the stored code indexes the names directly. A code above 3 also
    // prints nothing after the label, and the classes of use below are treated in the same way up
    // to 4.
    static const char* const opere[] = {"", "Opere provvisorie", "Opere ordinarie", "Grandi opere"};
    StampaRigaFormattata(std::string("Tipo di opera\t\t\t\t\t: ") + (sito.TipoCostruzione <= 3 ? opere[sito.TipoCostruzione] : ""),
                         false, 3);
    static const char* const classi[] = {"", "I", "II", "III", "IV"};
    StampaRigaFormattata(std::string("Classe d’uso\t\t\t\t\t: ") + (sito.ClasseUso <= 4 ? classi[sito.ClasseUso] : ""), false, 3);
    StampaRigaFormattata(Format("Vita di riferimento\t\t\t\t: %d", {CalcolaVitaRiferimento(sito.VitaNominale, sito.ClasseUso)}),
                         false, 3);
    StampaRigaFormattata("Categoria topografica\t\t\t\t: " +
                             (sito.CategoriaTopografica >= 1 && sito.CategoriaTopografica <= 4
                                  ? "T" + std::to_string(sito.CategoriaTopografica)
                                  : std::string()),
                         false, 3);
    StampaRigaFormattata(Format("Coefficiente smorzamento viscoso\t\t\t: %f", {sito.Smorzamento}), false, 3);
    if (Presenze.PresIsolatori && sito.ValoreIsolati > 0)
        StampaRigaFormattata(Format("Coefficiente smorzamento viscoso isolatori\t\t: %1.3f", {sito.ValoreIsolati}), false, 3);
    RigaVuota();
    // The factor in this sentence is fixed text, not a result computed here: 1.25 is what 1 / (1 -
    // θ) gives for θ = 0.2.
    if (sito.SecondoOrdine != 0)
        v::StampaGenCr3("Sono stati considerati gli effetti delle non linearità geometriche, incrementando l’azione "
                        "sismica del fattore 1 / (1 - " +
                        v::Rtf_Fs + "q" + v::Rtf_Ft + ") = 1.25");
    RigaVuota();
    // The array order matches the parameter order of StampaParametriSpettri, which takes SLD
    // before SLC. The table itself shows SLC before SLD, so the two orders must not be confused
    // when changing either side.
    StampaParametriSpettri(spettri[0], spettri[1], spettri[2], spettri[3], m);
    // Goes back to the text font after the wide parameter table, so that what follows does not
    // depend on the font the table left.
    ImpostaCarattereTesto();
    RigaVuota();
    StampaOrdinateSpettri("SPETTRO ORIZZONTALE", spettri, false);
    // The vertical ordinates need both an analysis type other than 2 and an active vertical
    // component. The third graph below has the same two conditions, plus the seismic zone.
    if (d.Codici.TipoAnalisi != 2 && sito.ComponenteVerticale != 0)
        StampaOrdinateSpettri("SPETTRO VERTICALE", spettri, true);
    if (sismica) {
        // Graph 1 is drawn for any seismic site. Graphs 2 and 3 are left out for analysis type 2,
        // and graph 3 needs the vertical component as well.
        StampaGraficoSpettri(m, 1);
        if (d.Codici.TipoAnalisi != 2) {
            RigaVuota();
            StampaGraficoSpettri(m, 2);
            if (sito.ComponenteVerticale != 0) {
                RigaVuota();
                StampaGraficoSpettri(m, 3);
            }
        }
        RigaVuota();
    }
    // The factors concern the design of a seismic structure, so other kinds of intervention and
    // non-seismic sites skip the block.
    if (d.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto && sismica) {
        // The 2018 code speaks of "comportamento" where the text for the other codes says
        // "struttura". The choice changes the wording alone; the figures are the same.
        const bool comp = codice == vantor::TNormativa::DM2018;
        v::StampaCr3(comp ? "- FATTORI DI COMPORTAMENTO -" : "- FATTORI DI STRUTTURA -");
        StampaRigaFormattata(Format(comp ? "Fattore di comportamento direzione x (qx)\t\t: %f"
                                         : "Fattore di struttura in direzione x (qx)\t\t: %f",
                                    {sito.qX}),
                             false, 3);
        StampaRigaFormattata(Format(comp ? "Fattore di comportamento direzione y (qy)\t\t: %f"
                                         : "Fattore di struttura in direzione y (qy)\t\t: %f",
                                    {sito.qY}),
                             false, 3);
        // The vertical factor is passed through FattoreComportamentoVerticale, the function
        // StampaParametriSpettri also uses, so the figure here agrees with the reciprocal shown in
        // the spectrum table. The x and y factors are printed as stored.
        StampaRigaFormattata(Format(comp ? "Fattore di comportamento direzione z (qz)\t\t: %f"
                                         : "Fattore di struttura in direzione z (qz)\t\t: %f",
                                    {nubrel::FattoreComportamentoVerticale(sito.qZ)}),
                             false, 3);
        RigaVuota();
    }
    const auto& mc = d.Materiali;
    StampaRigaFormattata(Format("Modulo di Winkler traslazionale\t\t\t: %f daN/cm³", {mc.WinklerTrasl}), false, 3);
    StampaRigaFormattata(Format("Modulo di Winkler tangenziale\t\t\t: %f daN/cm³", {mc.WinklerRot}), false, 3);
    StampaRigaFormattata(Format("Delta Termico aste di elevazione\t\t\t: %d", {mc.DeltaTElevazione}), false, 3);
    StampaRigaFormattata(Format("Delta Termico aste di fondazione\t\t\t: %d", {mc.DeltaTFondazione}), false, 3);
    StampaRigaFormattata(Format("Modulo di omogeneizzazione (per SLE)\t\t: %d", {mc.CoeffOmogeneizzazione}), false, 3);
    StampaClasseServizioLegno(m);
    StampaRigaFormattata("", false, 3);
    // Has to run before StampaCopriferri, which reads the presence flags to decide which families
    // of elements get a line.
    RilevaContenutiRelazione(m);
    ImpostaCarattereTesto();
    StampaCopriferri(m);
    RigaVuota(2);
}

// The Eurocode counterpart of the chapter above. It lists the parameters of two spectra as plain
// lines instead of a table, prints no ordinates or graphs, and gives the structure factors without
// testing the seismic zone or the kind of intervention.
void StampaDatiGeneraliEurocodice(const TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& sito = d.Sito;
    StampaRigheComuniDatiGenerali(m);
    StampaRigaFormattata(sito.ZonaSismica != 0 ? "Zona sismica\t\t\t\t\t: SI" : "Zona sismica\t\t\t\t\t: NO", false, 3);
    StampaRigaFormattata("Suolo di fondazione\t\t\t\t: " + LetteraSuolo(sito.CategoriaSuolo), false, 3);
    const auto spettri = SpettriModello(m);
    StampaRigaFormattata("Classe di duttilità: \t\t\t\t\t" + m.DatiGenModello.getDescrDuttilita(), false, 3);
    StampaRigaFormattata(Format("Coefficiente smorzamento viscoso\t\t\t: %f", {sito.Smorzamento}), false, 3);
    StampaRigaFormattata(Format("Tipo Spettro\t\t\t\t\t: Tipo %d", {static_cast<int>(sito.TipoSpettro)}), false, 3);
    RigaVuota();
    const std::string P1 = v::Rtf_P1, P0 = v::Rtf_P0, eta = v::Rtf_Fs + "h" + v::Rtf_Ft;
    StampaRigaFormattata("Parametri dello spettro di risposta orizzontale:", false, 3);
    // The first two spectra of the array are the ones shown: entry 0, which the Italian chapter
    // calls SLV, under the SLU title, and entry 1 as SLD.
    for (int k : {0, 1}) {
        const auto& s = spettri[static_cast<std::size_t>(k)];
        StampaRigaFormattata(k == 0 ? "Spettro SLU:" : "Spettro SLD:", false, 3);
        StampaRigaRtfTabulata(Format("Accelerazione sismica\t\t\t\t: %fg", {s.ag}));
        StampaRigaRtfTabulata(Format("Coefficiente S\t\t\t\t\t: %f", {s.SsOrizz}));
        StampaRigaRtfTabulata(Format("Coefficiente di amplificazione topografica St\t: %f", {s.St}));
        // The product is computed for the reader from the two lines above it: S = 1.2 and St = 1.1
        // give 1.32.
        StampaRigaRtfTabulata(Format("Prodotto S · St\t\t\t\t\t: %f", {s.SsOrizz * s.St}));
        StampaRigaRtfTabulata("Periodo T" + P1 + "B" + P0 + "\t\t\t\t\t" + Format(": %f", {s.TBOrizz}));
        StampaRigaRtfTabulata("Periodo T" + P1 + "C" + P0 + "\t\t\t\t\t" + Format(": %f", {s.TCOrizz}));
        StampaRigaRtfTabulata("Periodo T" + P1 + "D" + P0 + "\t\t\t\t\t" + Format(": %f", {s.TDOrizz}));
        StampaRigaRtfTabulata("Coefficiente " + eta + "\t\t\t\t\t" + Format(": %f", {s.Eta}));
        RigaVuota();
    }
    StampaRigaRtfTabulata("Fattore di importanza (" + v::Rtf_Fs + "g" + v::Rtf_Ft + P1 + "I" + P0 + ")\t\t\t\t" +
                          Format(": %f", {m.DatiGenModello.getCoeffProt()}));
    RigaVuota();
    v::StampaCr3("- FATTORI DI STRUTTURA -");
    StampaRigaFormattata(Format("Fattore di struttura in direzione x (qx)\t\t: %f", {sito.qX}), false, 3);
    StampaRigaFormattata(Format("Fattore di struttura in direzione y (qy)\t\t: %f", {sito.qY}), false, 3);
    const auto& mc = d.Materiali;
    StampaRigaFormattata(Format("Modulo di Winkler traslazionale\t\t\t: %f daN/cm³", {mc.WinklerTrasl}), false, 3);
    StampaRigaFormattata(Format("Modulo di Winkler tangenziale\t\t\t: %f daN/cm³", {mc.WinklerRot}), false, 3);
    StampaRigaFormattata(Format("Delta Termico aste di elevazione\t\t\t: %d", {mc.DeltaTElevazione}), false, 3);
    StampaRigaFormattata(Format("Delta Termico aste di fondazione\t\t\t: %d", {mc.DeltaTFondazione}), false, 3);
    StampaRigaFormattata(Format("Modulo di omogeneizzazione\t\t\t: %d", {mc.CoeffOmogeneizzazione}), false, 3);
    StampaClasseServizioLegno(m);
    // The order is the same as in the Italian chapter: the contents are detected first, then the
    // covers that depend on them are printed.
    RilevaContenutiRelazione(m);
    ImpostaCarattereTesto();
    StampaCopriferri(m);
    RigaVuota(2);
}

// ---------------------------------------------------------------------------
// Site and spectra

void StampaPuntiReticoloSito(const TInputMovra& m)
{
    // The site image sits next to the report's temporary file, under the same name with a fixed
    // ending. An empty file name skips the image, since the ending alone would name an unrelated
    // file in the current folder.
    const fs::path immagine = NomeFileTmpRel + ".immTerravek.bmp";
    // With the error code, a path that cannot be examined counts as a missing image instead of
    // throwing.
    std::error_code ec;
    if (!NomeFileTmpRel.empty() && fs::exists(immagine, ec)) {
        // A picture that cannot be loaded or resized is replaced by a line asking the user to
        // confirm the site again; the table below is written all the same.
        try {
            RidimensionaImmagineFile(true, immagine, CaricaBmp(immagine));
            StampaImmagineFile(immagine, 2, 50);
        } catch (const v::EMovra&) {
            v::StampaCr3("Il file immagine di Terravek non è valido o è danneggiato, rientrare in Terravek e confermare "
                         "per rigenerarlo.");
        }
        RigaVuota();
    }
    Colonna(0, 1700, 1, true);
    Colonna(1, 1700);
    Colonna(2, 1700);
    ApriTabellaBuffer(3);
    Celle({"Identificativi e coordinate (Datum ED50) dei punti che includono il sito", "", ""});
    // A 1 joins a cell to the one on its right and a 0 ends the run, so {1, 1, 0} makes one title
    // cell over the three columns. The text goes in the first cell of the run and the others are
    // left empty.
    Unioni({1, 1, 0});
    RigaTabellaBuffer(true, true);
    Celle({"Numero punto", "Latitudine [°]", "Longitudine [°]"});
    RigaTabellaBuffer(true);
    const auto& sito = m.DatiGenModello.StrutturaDatiGenerali.Sito;
    if (sito.NumPuntiGriglia > 0) {
        // The hazard grid is read only when the site was located; a missing
        // grid file leaves the table with its headings.
        try {
            nubrel::TGrigliaPericolosita g;
            g.Carica(nubrel::TGrigliaPericolosita::FileDefault());
            const auto vicini = g.NodiVicini(sito.Latitudine, sito.Longitudine);
            // At most four rows, and fewer when the site records fewer grid points. vicini holds
            // positions in the list of grid nodes, not node numbers; the number shown is the
            // node's own Id.
            for (int i = 0; i < std::min<int>(4, sito.NumPuntiGriglia); ++i) {
                const auto& n = g.Nodi()[static_cast<std::size_t>(vicini[static_cast<std::size_t>(i)])];
                Celle({Format("%d", {n.Id}), Format("%2.4f", {n.Lat}), Format("%2.4f", {n.Lon})});
                RigaTabellaBuffer(false);
            }
        } catch (const v::EMovra&) {
        }
    }
    ChiudiTabellaBuffer();
}

void StampaParametriSpettri(const nubrel::TSpettroSito& slv, const nubrel::TSpettroSito& sld,
                            const nubrel::TSpettroSito& slc, const nubrel::TSpettroSito& slo, const TInputMovra& m)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const bool vert = d.Sito.ComponenteVerticale != 0;
    // One label column plus four limit states with x and y make 9; the vertical component adds one
    // column per limit state and makes 13.
    const int n = vert ? 13 : 9;
    Colonna(0, 4000, 0, false);
    for (int c = 1; c < n; ++c)
        Colonna(c, 500, 1, false);
    ApriTabellaBuffer(n);
    // The whole buffer is cleared first because the assignments that follow fill single cells, and
    // text of an earlier table would remain in the others.
    for (auto& t : TestiCelle) t.clear();
    TestiCelle[1] = "Parametri dello spettro di risposta orizzontale";
    // Written even without the vertical part. The table was then opened with 9 columns, 0 to 8, so
    // this cell and the vertical headings below lie outside it.
    TestiCelle[9] = "Parametri dello spettro di risposta verticale";
    // Cells 1 to 8 form the horizontal title and cells 9 to 12 the vertical one, while cell 0
    // stays alone above the parameter names.
    Unioni({0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0});
    RigaTabellaBuffer(true, true);
    for (auto& t : TestiCelle) t.clear();
    TestiCelle[1] = "SLV";
    TestiCelle[3] = "SLC";
    TestiCelle[5] = "SLD";
    TestiCelle[7] = "SLO";
    TestiCelle[9] = "SLV";
    TestiCelle[10] = "SLC";
    TestiCelle[11] = "SLD";
    TestiCelle[12] = "SLO";
    // Joins the horizontal columns in pairs, 1-2, 3-4, 5-6 and 7-8, one pair per limit state. The
    // vertical columns 9 to 12 stay single.
    Unioni({0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0});
    RigaTabellaBuffer(true, true);
    // One row for each of the ten parameter codes. The name goes into cell 0 and the values into
    // the cells computed from the limit state number.
    for (int codice = 1; codice <= 10; ++codice) {
        for (auto& t : TestiCelle) t.clear();
        DescrizioneParametroSpettro(codice, TestiCelle[0]);
        // States 1 to 4 follow the headings SLV, SLC, SLD, SLO. The horizontal value goes to cell
        // 2s - 1, the first of its pair, so s = 3 lands in cell 5; the vertical one goes to cell 8
        // + s, so s = 3 lands in cell 11.
        for (int s = 1; s <= 4; ++s) {
            ValoreParametroSpettro(codice, s, true, slv, sld, slc, slo, m, TestiCelle[static_cast<std::size_t>(2 * s - 1)]);
            if (vert)
                ValoreParametroSpettro(codice, s, false, slv, sld, slc, slo, m, TestiCelle[static_cast<std::size_t>(8 + s)]);
        }
        RigaTabellaBuffer(false, true, true);
    }
    const bool progetto = d.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto;
    // New designs get two extra rows that split the pairs into x and y again, since the reduction
    // factor can differ by direction while the ten parameters above do not.
    if (progetto) {
        for (auto& t : TestiCelle) t.clear();
        for (int c = 1; c <= 8; ++c)
            TestiCelle[static_cast<std::size_t>(c)] = c % 2 ? "x" : "y";
        for (int c = 9; c <= 12; ++c)
            TestiCelle[static_cast<std::size_t>(c)] = "z";
        RigaTabellaBuffer(true);
        // The reciprocal of the behaviour factor: 3 gives 0.333. A factor of 0 or less prints a
        // dash and avoids the division.
        auto inv = [](double q) { return q > 0 ? Format("%1.3f", {1.0 / q}) : std::string("-"); };
        // The vertical component as the design curves take it (1.5 at most).
        const double qV = nubrel::FattoreComportamentoVerticale(d.Sito.qZ);
        // SLV shows 1/q by direction and SLC the damping factor of its spectrum, the same in x and
        // y. The starred cells belong to SLD and SLO and are explained by the note printed after
        // the table. In the vertical part both SLV and SLC take 1/qV.
        Celle({"Coefficiente " + v::Rtf_Fs + "h" + v::Rtf_Ft, inv(d.Sito.qX), inv(d.Sito.qY), Format("%1.3f", {slc.Eta}),
               Format("%1.3f", {slc.Eta}), "*", "*", "*", "*", inv(qV), inv(qV), "*", "*"});
        RigaTabellaBuffer(false, false, true);
    }
    ChiudiTabellaBuffer();
    // The note can be written only after the table is closed, and it is needed just when the
    // starred row exists.
    if (progetto) {
        RigaVuota();
        v::StampaGenCr3("* " + v::Rtf_Fs + "h" + v::Rtf_Ft + " pari a 1 per gli spostamenti e 2/3 per le sollecitazioni.");
    }
}

// The 21 periods at which the ordinates are tabulated, close together up to 1 s and wider apart
// beyond it. They are built at the first call and returned by reference, so callers must not
// expect a copy of their own.
const std::array<double, 21>& PeriodiTabellaSpettri()
{
    static const std::array<double, 21> t = {0.0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7,
                                             0.8, 0.9, 1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
    return t;
}

void StampaOrdinateSpettri(const std::string& titolo, const std::array<nubrel::TSpettroSito, 4>& spettri, bool verticale)
{
    // Ordinates of the model's own spectra (elastic, with the site's
    // damping), in the order SLV, SLD, SLC, SLO, at fixed periods.
    Colonna(0, 700, 1, true);
    for (int c = 1; c <= 4; ++c)
        Colonna(c, 1500);
    // Five columns: the period and the ordinates of the four spectra. The title row joins them
    // all, and the headings below follow the array order, SLD before SLC, unlike the parameter
    // table.
    ApriTabellaBuffer(5);
    Celle({titolo, "", "", "", ""});
    Unioni({1, 1, 1, 1, 0});
    RigaTabellaBuffer(true, true);
    Celle({"Periodo [s]", "SLV Se [m/s²]", "SLD Se [m/s²]", "SLC Se [m/s²]", "SLO Se [m/s²]"});
    RigaTabellaBuffer(true);
    for (double T : PeriodiTabellaSpettri()) {
        TestiCelle[0] = Format("%f", {T});
        for (int s = 0; s < 4; ++s) {
            const auto& sp = spettri[static_cast<std::size_t>(s)];
            // The spectra are in cm/s², and the division by 100 brings them to the m/s² of the
            // headings: 245 becomes 2.45. The flag picks the vertical or the horizontal curve of
            // the same spectrum.
            const double a = (verticale ? sp.SaVert(T) : sp.Sa(T)) / 100.0;
            TestiCelle[static_cast<std::size_t>(s + 1)] = Format("%1.3f", {a});
        }
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
}

// ---------------------------------------------------------------------------
// Materials

void StampaCapitoloMateriali(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& ed)
{
    StampaIntestazione(2, " Elenco e Caratteristiche dei materiali.");
    StampaRigaFormattata("Nell’ambito del progetto si è fatto uso dei seguenti materiali divisi per categoria di "
                         "appartenenza:",
                         false, 3);
    RigaVuota();
    // Finds which materials the model uses before the tables are written, as the tables are
    // divided by that same category.
    RilevaMaterialiUsatiPerCategoria(m, ed);
    // Restarts the numbering of the material subparagraphs. Without it a second report in the same
    // run would go on from the last number of the first.
    ContatoreSottoparagrafiMateriali = 0;
    StampaTabellaCalcestruzzo(m, ed);
    StampaTabellaAcciaioArmature(m, ed);
    StampaTabellaAcciaioCarpenteria(m, ed);
    StampaTabellaLegno(m, ed);
    StampaTabellaMuratura(m, ed);
    StampaTabellaFibra(m, ed);
    RigaVuota(2);
    // Bold is shared print state and is switched off here, so that the next chapter does not start
    // in bold.
    v::StampaBold = false;
}

// ---------------------------------------------------------------------------
// Loads

void StampaTitoloElencoCarichi()
{
    StampaIntestazione(2, " Elenco dei carichi.");
}

namespace {

// Gives a load table its title in one of two ways: an underlined line when it is printed as an
// attachment, or a numbered level 3 heading in the report proper. The two texts are passed
// separately because they differ in wording and punctuation.
void TitoloCarichi(bool allegato, const std::string& numerato, const std::string& sottolineato)
{
    if (allegato) {
        StampaRigaFormattata(sottolineato, false, 3, false, true);
        // Underlining is shared print state, so it is switched off before the table that follows.
        vantor::StampaUnderline = false;
        RigaVuota();
    } else {
        StampaIntestazione(3, numerato);
    }
}

// Floors, balconies and stairs on a storey (load kinds 4-5, 2-3, 0-1).
void Presenti(const TInputMovra& m, int p, bool& solai, bool& balconi, bool& scale)
{
    // The results are cleared before the range test, so a storey outside the load data reports
    // nothing present instead of leaving the caller's variables unset.
    solai = balconi = scale = false;
    if (p < 0 || p > m.Carichi.numPiani())
        return;
    // One storey can hold several kinds of load, so each flag keeps its value once it is true and
    // the loop runs to the end.
    for (int n = 1; n <= m.Carichi.numElementi(p); ++n) {
        const int t = m.Carichi.getCarico(n, p).Tipo;
        solai = solai || t == 4 || t == 5;
        balconi = balconi || t == 2 || t == 3;
        scale = scale || t == 0 || t == 1;
    }
}

// The floor type that carries the largest share of a storey's loaded spans
// among its loads of the given kinds: the beams receive their floor loads
// from these types, so the unit loads of the report are theirs. Null when no
// load of those kinds names a floor type.
const nubrel::TTipoSolaio* TipoSolaioPrevalente(const TInputMovra& m, int p, std::initializer_list<int> tipiCarico)
{
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    // An empty list of types must leave here: the search for the largest share further down reads
    // the element it finds, and there would be none.
    if (p < 0 || p > m.Carichi.numPiani() || tipi.empty())
        return nullptr;
    // One weight per floor type, at position type - 1, since loads number the types from 1.
    std::vector<double> peso(tipi.size(), 0.0);
    // Adds the span to the type's share, or 1 when no span is given, so that a load without a span
    // still counts a little. Type numbers outside the list are ignored. Spans of 400 and 300 for
    // type 2 against 500 for type 1 give 700 to 500, and type 2 prevails.
    auto aggiungi = [&](int tipo, float luce) {
        if (tipo >= 1 && tipo <= static_cast<int>(tipi.size()))
            peso[static_cast<std::size_t>(tipo - 1)] += luce > 0 ? luce : 1.0;
    };
    for (int n = 1; n <= m.Carichi.numElementi(p); ++n) {
        const nubrel::TCarico c = m.Carichi.getCarico(n, p);
        if (std::find(tipiCarico.begin(), tipiCarico.end(), static_cast<int>(c.Tipo)) == tipiCarico.end())
            continue;
        // A load can carry floors on two sides, and each type is weighted with the span of its own
        // side. The pairing is type 1 with LuceDx and type 2 with LuceSx.
        aggiungi(c.TipoSolaio1, c.LuceDx);
        aggiungi(c.TipoSolaio2, c.LuceSx);
    }
    // On equal shares the first maximum is taken, which is the type with the lower number. A
    // largest weight of 0 means that no load named a type, and the result is null.
    const auto it = std::max_element(peso.begin(), peso.end());
    // Points into the model's own list and owns nothing, so it holds as long as that list is not
    // changed.
    return *it > 0 ? &tipi[static_cast<std::size_t>(it - peso.begin())] : nullptr;
}

// Unit loads of a storey's floors, balconies and stairs [daN/m²]: those of
// the prevalent floor type of each. Without a type of their own, balconies
// and stairs show the G2 and Q of the storey's floors, as a storey keeps
// one value of each; without any type, the storey's own values.
struct TCarichiUnitari {
    float G1[3] = {0, 0, 0}, G2[3] = {0, 0, 0}, Q[3] = {0, 0, 0};
};

TCarichiUnitari CarichiUnitariPiano(const TInputMovra& m, int p)
{
    // The storey record is read by index without a test. The load tables that call this function
    // stop at MaxPiani for that reason.
    const auto& piano = m.DatiGenModello.StrutturaDatiGenerali.Piani[p];
    TCarichiUnitari r;
    // The three positions are floors, balconies and stairs, the same order as in the arrays of
    // TCarichiUnitari and in the table columns.
    const nubrel::TTipoSolaio* tipi[3] = {TipoSolaioPrevalente(m, p, {4, 5}), TipoSolaioPrevalente(m, p, {2, 3}),
                                          TipoSolaioPrevalente(m, p, {0, 1})}; // floors, balconies, stairs
    for (std::size_t k = 0; k < 3; ++k) {
        // G2 and Q may borrow the floors' type, but G1 may not. With a floor type of G2 = 200 and
        // no balcony type, balconies show G2 = 200 and the storey's own G1. With no type at all
        // the three values are the storey's.
        const nubrel::TTipoSolaio* t = tipi[k] ? tipi[k] : tipi[0];
        r.G1[k] = tipi[k] ? tipi[k]->Solaio.PesoProprio : piano.G1;
        r.G2[k] = t ? t->G2 : piano.G2;
        r.Q[k] = t ? t->Q : piano.Q;
    }
    return r;
}

// Rounds to a whole number, halves away from zero, so 252.5 prints as 253. The dash separates "no
// such element on this storey" from a load of zero.
std::string ValoreOMeno(bool presente, float valore)
{
    return presente ? Format("%d", {static_cast<int>(std::lround(valore))}) : std::string("-");
}

} // namespace

// One row per storey with the own weight of floors, balconies and stairs. Presenti decides which
// of them exist, so that a value taken from the storey record is not shown for an element the
// storey does not have.
void StampaPesiPropriG1(const TInputMovra& m, bool allegato)
{
    TitoloCarichi(allegato, " Pesi propri unitari - G1.", "Pesi propri unitari - G1:");
    Colonne({1000, 1000, 1000, 1000});
    ApriTabellaBuffer(4);
    Celle({"Impalcato", "Solai          [daN/m²]", "Balconi     [daN/m²]", "Scale         [daN/m²]"});
    RigaTabellaBuffer(true);
    // Storey 0 is included. The second bound protects the storey array read by CarichiUnitariPiano
    // should the number of storeys in use be larger.
    for (int p = 0; p <= NumPianiUsatiRel && p <= nubrel::MaxPiani; ++p) {
        bool solai, balconi, scale;
        Presenti(m, p, solai, balconi, scale);
        const TCarichiUnitari u = CarichiUnitariPiano(m, p);
        Celle({NomePiano(m, p), ValoreOMeno(solai, u.G1[0]), ValoreOMeno(balconi, u.G1[1]), ValoreOMeno(scale, u.G1[2])});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
}

// Same layout as the G1 table but without the presence test: the storey's values are printed for
// the three columns whether or not the element exists there.
void StampaCarichiPermanentiG2(const TInputMovra& m, bool allegato)
{
    TitoloCarichi(allegato, " Carichi Permanenti unitari - G2.", "Carichi Permanenti - G2:");
    Colonne({1300, 1000, 1000, 1000});
    ApriTabellaBuffer(4);
    Celle({"Impalcato", "Solai [daN/m²]", "Balconi [daN/m²]", "Scale [daN/m²]"});
    RigaTabellaBuffer(true);
    for (int p = 0; p <= NumPianiUsatiRel && p <= nubrel::MaxPiani; ++p) {
        const TCarichiUnitari u = CarichiUnitariPiano(m, p);
        // Rounds to the whole daN/m², as ValoreOMeno does for G1, so that the load tables can be
        // compared.
        auto g2 = [&](std::size_t k) { return Format("%d", {static_cast<int>(std::lround(u.G2[k]))}); };
        Celle({NomePiano(m, p), g2(0), g2(1), g2(2)});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
}

// Two heading rows: the first joins three columns under one title with the unit, the second names
// floors, balconies and stairs. The values come from CarichiUnitariPiano, rounded as for G2.
void StampaCarichiVariabiliQ(const TInputMovra& m, bool allegato)
{
    TitoloCarichi(allegato, " Carichi Variabili unitari - Q.", "Carichi Variabili - Q:");
    StampaRigaFormattata("Le intensità assunte per i carichi variabili verticali ripartiti sono riportate nella seguente "
                         "tabella:",
                         false, 3);
    RigaVuota();
    Colonne({2000, 2000, 2000, 2000});
    ApriTabellaBuffer(4);
    Celle({"Impalcato", "Carichi d’esercizio [daN/m²]", "", ""});
    Unioni({0, 1, 1, 0});
    RigaTabellaBuffer(true, true);
    Celle({"", "Solai", "Balconi", "Scale"});
    RigaTabellaBuffer(true);
    for (int p = 0; p <= NumPianiUsatiRel && p <= nubrel::MaxPiani; ++p) {
        const TCarichiUnitari u = CarichiUnitariPiano(m, p);
        auto q = [&](std::size_t k) { return Format("%d", {static_cast<int>(std::lround(u.Q[k]))}); };
        Celle({NomePiano(m, p), q(0), q(1), q(2)});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
}

// Explains how the seismic weights are formed, lists the ψ2 of each storey and then prints the
// weights the solver used. The first table comes from the model and the second from the solver
// input, so their rows need not match one to one.
void StampaPesiImpalcati(const TInputMovra& m)
{
    // Thrown before the heading is written, so a missing calculation does not leave an empty
    // chapter in the report.
    if (!SefInputRel)
        throw v::EMovra("Pesi degli impalcati non disponibili: eseguire il calcolo della struttura");
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    StampaIntestazione(3, " Pesi Impalcati.");
    const std::string psi = v::Rtf_Fs + "y" + v::Rtf_Ft, P1 = v::Rtf_P1, P0 = v::Rtf_P0;
    StampaTestoFormattato("Ai fini della valutazione dei pesi \"W\" a livello dei vari impalcati, si tiene conto dei "
                          "carichi di tipo G1 relativi agli elementi strutturali e dei carichi di tipo G2 relativi agli "
                          "elementi ",
                          false, 3);
    StampaRigaRtfTabulata("non strutturali sommati ai sovraccarichi d’esercizio Qk moltiplicati per una aliquota " + psi +
                          P1 + "2i" + P0 + " (determinata dalla destinazione d’uso dell’opera ai vari piani");
    RigaVuota();
    v::StampaAlign = 2;
    StampaRigaRtfTabulata("W" + P1 + "i" + P0 + " = G1" + P1 + "i" + P0 + "+G2" + P1 + "i" + P0 + "+" + psi + P1 + "2i" +
                          P0 + " · Q" + P1 + "ki" + P0);
    v::StampaAlign = 3;
    RigaVuota();
    StampaRigaFormattata("Dove il pedice \"i\" è il piano i-esimo della struttura.", false, 3);
    RigaVuota();
    Colonne({1000, 3000, 1000});
    // Column flags must be changed before ApriTabellaBuffer opens the table. Here the first column
    // gives up its bold type.
    FlagColonne[0] = false;
    ApriTabellaBuffer(3);
    Celle({"Impalcato", "Destinazione", psi + P1 + "2" + P0});
    RigaTabellaBuffer(true, false, true);
    for (int p = 0; p <= NumPianiUsatiRel && p <= nubrel::MaxPiani; ++p) {
        const auto u = m.DatiGenModello.getValDestUso(p);
        // The category is held within 1 to 8 so that the letter computed next stays between A and
        // H: 3 gives 'A' + 2, which is C.
        const int cat = std::clamp<int>(u.Categoria, 1, 8);
        Celle({NomePiano(m, p), "Categoria " + std::string(1, static_cast<char>('A' + cat - 1)), Format("%1.1f", {u.Psi2})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
    // PesoG holds G1 + G2, Peso3 its G2 share; results that kept G2 inside
    // G1 print the sum in one column and say how to split it.
    const vantor::TNormativa codice = CodiceNorma(m);
    const bool ntc = codice == vantor::TNormativa::DM2008 || codice == vantor::TNormativa::DM2018;
    const auto& s = *SefInputRel;
    // Decides the layout of the whole table below: headings, number of columns, row contents and
    // the closing note must all follow this one flag.
    const bool g2 = !corlin::PesiG2NonSeparati(s);
    const std::string psiQ = psi + P1 + "2" + P0 + " · Q" + P1 + "k" + P0 + " [daN]";
    // The name of the ultimate limit state depends on the code in force: SLV for the two Italian
    // codes, SLU for the others.
    const std::string W = ntc ? "W (SLV-SLD)   [daN]" : "W (SLU-SLD)   [daN]";
    if (g2) {
        Colonne({1000, 1500, 1500, 1500, 1500});
        ApriTabellaBuffer(5);
        Celle({"Imp. Reale", "G1 [daN]", "G2 [daN]", psiQ, W});
    } else {
        Colonne({1000, 1500, 1500, 1500});
        ApriTabellaBuffer(4);
        Celle({"Imp. Reale", "G1+G2 [daN]", psiQ, W});
    }
    RigaTabellaBuffer(true, false, true);
    // The three lists are read side by side, so the shortest sets the number of rows. Unlike most
    // solver lists used here, they are read from index 0.
    const std::size_t n = std::min({s.PesoG.size(), s.PesoQ.size(), s.PesoW.size()});
    for (std::size_t i = 0; i < n; ++i) {
        // The G2 list may be shorter than the others, and a missing entry counts as 0. With PesoG
        // = 150000 and Peso3 = 50000 the row shows G1 = 100000 and G2 = 50000; in the other layout
        // PesoG is printed whole.
        const double G2 = i < s.Peso3.size() ? s.Peso3[i] : 0.0;
        if (g2)
            Celle({Format("%d", {static_cast<int>(i)}), Format("%f", {s.PesoG[i] - G2}), Format("%f", {G2}),
                   Format("%f", {s.PesoQ[i]}), Format("%f", {s.PesoW[i]})});
        else
            Celle({Format("%d", {static_cast<int>(i)}), Format("%f", {s.PesoG[i]}), Format("%f", {s.PesoQ[i]}),
                   Format("%f", {s.PesoW[i]})});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    // Goes with the four-column layout, where the reader sees G1 and G2 as one figure and needs
    // the note on how to divide them.
    if (!g2) {
        RigaVuota();
        StampaRigaFormattata(corlin::NotaPesiG2NonSeparati, false, 3);
    }
    RigaVuota(2);
    (void)d;
}

// Writes two tables from the same walls. The first gives the data behind the pressures and covers
// just the walls with SpintaTerreno set; the second gives the pressures of every wall that has
// some, including those without such data.
void StampaPressioneTerrenoPareti(const TInputMovra& m)
{
    StampaIntestazione(3, " Pressione Terreno Pareti.");
    const std::string S1 = v::Rtf_Fs, S0 = v::Rtf_Ft, P1 = v::Rtf_P1, P0 = v::Rtf_P0;
    // Storeys are read from 1 in both tables, and the last one is capped at the largest storey the
    // model allows.
    const int ultimo = std::min<int>(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, nubrel::MaxPiani);
    // A wall counts as loaded when one of its four pressures differs from 0. Index 0 of the array
    // is not used.
    auto conPressioni = [](const nubrel::TMur& w) {
        for (int i = 1; i <= 4; ++i)
            if (w.PressioniTerreno[i] != 0)
                return true;
        return false;
    };
    // Takes head and foot from the vertical extent of the wall's 3D outline, so a wall with a
    // sloping head gives its highest point and one with a stepped foot its lowest.
    auto quote = [&](int n, int p, double& testa, double& piede) {
        const auto pol = m.Muri.getPoligono3D(n, p);
        vantor::TPoint3DS mn, mx;
        vantor::Matematica3d::ingombroPol3D(pol, mn, mx);
        testa = mx.Z;
        piede = mn.Z;
    };
    // The data of the walls whose pressures the program computed from the soil.
    bool aperta = false;
    int riga = 0;
    for (int p = 1; p <= ultimo; ++p)
        for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
            const nubrel::TMur w = m.Muri.getMuro(n, p);
            if (!conPressioni(w) || w.SpintaTerreno == 0)
                continue;
            // The title, legend and table are written when the first suitable wall turns up. With
            // none, nothing is printed, and the test on aperta after the loops avoids closing a
            // table that was not opened.
            if (!aperta) {
                StampaRigaRtfTabulata("- " + v::Rtf_S1 + "Dati di calcolo pressione su parete." + v::Rtf_S0);
                RigaVuota();
                for (const char* l : {"Parete\t\t: numero della parete;", "Imp.\t\t: impalcato al quale appartiene la parete;",
                                      "Fili\t\t: fili fissi ai quali appartiene la parete;",
                                      "Quota testa\t: Quota della testa della parete", "Quota piede\t: Quota del piede della parete",
                                      "Quota p.c.\t: Quota del piano campagna",
                                      "Angolo incl. p.c.\t: Angolo di inclinazione del piano campagna",
                                      "Sovraccarico\t: Sovraccarico agente sul piano campagna"})
                    StampaRigaFormattata(l, false, 3);
                StampaRigaRtfTabulata(S1 + "b" + S0 + P1 + "m" + P0 + "\t\t\t: Coefficiente di riduzione dell’accelerazione");
                StampaRigaRtfTabulata(S1 + "K" + S0 + P1 + "o" + P0 + "\t\t\t: Coefficiente di spinta a riposo");
                StampaRigaFormattata("Colonna strat.\t: Colonna stratigrafica di riferimento", false, 3);
                RigaVuota();
                // This alignment stays in force for the rows. It is put back to 3 after the loops,
                // which also covers the case where the table was not opened.
                v::StampaAlign = 2;
                Colonne({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
                ApriTabellaBuffer(11);
                Celle({"Parete", "Imp.", "Fili", "Quota testa [cm]", "Quota piede [cm]", "Quota p.c. [cm]",
                       "Angolo incl. p.c. [°]", "Sovraccarico [daN/m²]", S1 + "b" + S0 + P1 + "m" + P0 + " [daN/cm²]",
                       S1 + "K" + S0 + P1 + "o" + P0, "Colonna strat."});
                RigaTabellaBuffer(true, false, true);
                aperta = true;
            }
            double testa = 0, piede = 0;
            quote(n, p, testa, piede);
            // The list of soil columns is reached through a pointer that must be set by now. The
            // column number of the wall is checked against the list, and a dash is shown when it
            // names none.
            const auto& strati = *m.ColonneStratigrafiche;
            const std::string colonna =
                w.ColonnaStrati >= 1 && w.ColonnaStrati <= strati.numColonne() ? strati.getColonna(w.ColonnaStrati).Nome : std::string("-");
            Celle({Format("%d", {++riga}), NomePiano(m, p), Format("%d - %d", {w.Filo1, w.Filo2}), Format("%f", {testa}),
                   Format("%f", {piede}), Format("%f", {w.QuotaTerreno}), Format("%f", {w.PendenzaTerreno}),
                   Format("%f", {w.Sovraccarico}), Format("%f", {w.BetaM}), w.SpintaARiposo ? "SI" : "NO", colonna});
            RigaTabellaBuffer(false);
        }
    if (aperta)
        ChiudiTabellaBuffer();
    ImpostaCarattereTesto();
    v::StampaAlign = 3;
    RigaVuota();
    StampaRigaRtfTabulata("- " + v::Rtf_S1 + "Pressioni su parete dovute al terreno." + v::Rtf_S0);
    RigaVuota();
    v::StampaAlign = 2;
    Colonne({1000, 1000, 1000, 1000, 1000, 1000, 1000});
    ApriTabellaBuffer(7);
    // Makes three groups: the first three cells, then a pair for the static pressures and a pair
    // for the dynamic ones. The joins are reset for the second heading row, which names the single
    // columns.
    Unioni({1, 1, 0, 1, 0, 1, 0});
    Celle({"", "", "", "Pressioni Statiche", "", "Pressioni Dinamiche", ""});
    RigaTabellaBuffer(true, true, true);
    Unioni({0, 0, 0, 0, 0, 0, 0});
    Celle({"Parete", "Imp.", "Fili", "Piede [daN/cm²]", "Testa [daN/cm²]", "Piede [daN/cm²]", "Testa [daN/cm²]"});
    RigaTabellaBuffer(true, false, true);
    // Restarts the row count for the second table, which covers a wider set of walls than the
    // first.
    riga = 0;
    for (int p = 1; p <= ultimo; ++p)
        for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
            const nubrel::TMur w = m.Muri.getMuro(n, p);
            if (!conPressioni(w))
                continue;
            // The four stored pressures are read as static foot, static head, dynamic foot and
            // dynamic head, in the order of the column headings.
            Celle({Format("%d", {++riga}), NomePiano(m, p), Format("%d - %d", {w.Filo1, w.Filo2}),
                   Format("%1.3f", {w.PressioniTerreno[1]}), Format("%1.3f", {w.PressioniTerreno[2]}),
                   Format("%1.3f", {w.PressioniTerreno[3]}), Format("%1.3f", {w.PressioniTerreno[4]})});
            RigaTabellaBuffer(false);
        }
    ChiudiTabellaBuffer();
    v::StampaAlign = 3;
    RigaVuota(2);
}

namespace {

// Restraint or spring cell of one freedom: "p" restrained, the spring code
// for a finite stiffness, "np" free.
std::string CellaVincolo(int32_t vincolo, double molla, const std::string& codice)
{
    // A restraint takes precedence: a freedom that is fixed shows "p" even if a stiffness is
    // stored for it as well.
    if (vincolo == 1)
        return "p";
    // The stiffness tables at the end of the nodes chapter use this same comparison, so a code
    // shown in a cell is not dropped there as zero. Change both together.
    if (vantor::Matematica::confrS(molla, 0.0, 2) != 0)
        return codice;
    return "np";
}

// Opens the 16-column table shared by the structure's nodes and the rigid-segment nodes, with two
// heading rows. It also selects the table font, so callers go back to the text font when they are
// done.
void TabellaNodiIntestazione()
{
    ImpostaCarattereTabelle();
    const int larghezze[16] = {550, 510, 510, 510, 1000, 510, 450, 450, 450, 450, 450, 450, 750, 1020, 1020, 1020};
    for (int c = 0; c < 16; ++c)
        Colonna(c, larghezze[c], 1, c == 0);
    ApriTabellaBuffer(16);
    // Groups the coordinates in cells 1 to 3, the six restraints in 6 to 11 and the four masses in
    // 12 to 15. The other columns stand alone.
    Unioni({0, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0});
    Celle({"Nodo", "Coordinate [cm]", "", "", "Impalcato", "Slave", "Vincoli", "", "", "", "", "", "Masse Nodali", "", "", ""});
    RigaTabellaBuffer(true, true);
    Unioni({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Celle({"", "x", "y", "z", "", "", "x", "y", "z", "Rx", "Ry", "Rz", "M [t]", "MIx [t·m²]", "MIy [t·m²]",
           "MIz [t·m²]"});
    RigaTabellaBuffer(true);
}

// A template because it serves two record types, the solver's nodes and its masters. Both must
// offer X, Y, Z, Piano, Vincoli, Molle and Masse. Name, dependence and spring codes are passed in,
// as they are worked out differently for the two.
template <class N>
void RigaNodo(const TInputMovra& m, const std::string& nome, const N& n, const std::string& slave,
              const std::array<int, 6>& codici)
{
    TestiCelle[0] = nome;
    TestiCelle[1] = Format("%1.1f", {n.X});
    TestiCelle[2] = Format("%1.1f", {n.Y});
    TestiCelle[3] = Format("%1.1f", {n.Z});
    // A node that belongs to no storey shows a dash, and so does a storey number above the largest
    // one allowed.
    TestiCelle[4] = n.Piano >= 0 && n.Piano <= nubrel::MaxPiani ? NomePiano(m, n.Piano) : std::string("-");
    TestiCelle[5] = slave;
    // The first three freedoms are translations with codes "Kt", the last three rotations with
    // codes "Kr". Both are numbered from their own list, so Kt 2 and Kr 2 are unrelated
    // stiffnesses.
    for (int k = 0; k < 6; ++k)
        TestiCelle[static_cast<std::size_t>(6 + k)] =
            CellaVincolo(n.Vincoli[static_cast<std::size_t>(k)], n.Molle[static_cast<std::size_t>(k)],
                         std::string(k < 3 ? "Kt " : "Kr ") + std::to_string(codici[static_cast<std::size_t>(k)]));
    // The solver's masses are weights over g in cm/s²: daN·s²/cm, and the
    // rotational ones daN·s²/cm · cm² = daN·s²·cm. In the units an engineer
    // reads, 1 daN·s²/cm = 10 N·s² / 0.01 m = 1000 kg = 1 t, and
    // 1 daN·s²·cm = 10 N·s² · 0.01 m = 0.1 kg·m² = 1e-4 t·m². The kilogram
    // is the table's resolution.
    TestiCelle[12] = Format("%1.3f", {n.Masse[0]});
    // The rotational masses are scaled to t·m²: 25,000 daN·s²·cm gives 2.5. The translational mass
    // above needs no factor, because its solver unit is equal to one tonne.
    for (int k = 1; k <= 3; ++k)
        TestiCelle[static_cast<std::size_t>(12 + k)] = Format("%1.3f", {n.Masse[static_cast<std::size_t>(k)] * 1e-4});
    RigaTabellaBuffer(false);
}

} // namespace

// Works in stages. Spring codes are assigned for all nodes and rigid segments first, then the node
// tables print the codes, and last come the tables giving the stiffness behind each code. The
// rigid-segment and master tables are written in between when the report has master coordinates.
void StampaCaratteristicheNodi(const TInputMovra& m)
{
    if (!SefInputRel)
        throw v::EMovra("Nodi della struttura non disponibili: eseguire il calcolo della struttura");
    const corlin::TSefInput& s = *SefInputRel;
    StampaIntestazione(3, " Caratteristiche dei nodi.");
    StampaRigaFormattata("I dati seguenti riportano tutte le caratteristiche relative ai nodi che definiscono la "
                         "struttura ed in modo particolare:",
                         false, 3);
    RigaVuota();
    for (const char* l :
         {"Nodo\t\t: numerazione interna del nodo.",
          "Coordinate\t: coordinate del nodo secondo il sistema di riferimento globale cartesiano.",
          "Imp.\t\t: impalcato di appartenenza del nodo.",
          "Slave\t\t: nodo dipendente da un nodo MASTER definito nella tabella specifica;",
          "Vincoli\t\t: eventuali vincoli esterni del nodo in ognuna delle 6 direzioni:",
          "\tx\t: direzione X rispetto al sistema di riferimento globale;",
          "\ty\t: direzione Y rispetto al sistema di riferimento globale;",
          "\tz\t: direzione Z rispetto al sistema di riferimento globale;",
          "\tRx\t: rotazione attorno all’asse X del sistema di riferimento globale;",
          "\tRy\t: rotazione attorno all’asse Y del sistema di riferimento globale;",
          "\tRz\t: rotazione attorno all’asse Z del sistema di riferimento globale;", "", "\tInoltre: ",
          "\tnp\t: non presenza di vincoli;", "\tp\t: valore infinito della rigidezza;",
          "\tKt\t: valore finito delle rigidezze traslazionali da leggere nella tabella specifica;",
          "\tKr\t: valore finito delle rigidezze rotazionali da leggere nella tabella specifica;", "", "Masse Nodali:",
          "\tM\t: valore della massa traslazionale",
          "\tMIx\t: valore del momento d’inerzia della massa attorno all’asse X",
          "\tMIy\t: valore del momento d’inerzia della massa attorno all’asse Y",
          "\tMIz\t: valore del momento d’inerzia della massa attorno all’asse Z"})
        StampaRigaFormattata(l, false, 3);
    RigaVuota();

    // Solver lists start at index 1, so the last usable index is the size less one. Taking the
    // smaller of that and the stored count keeps the loops inside the list; an empty list gives -1
    // and no passes.
    const int nNodi = std::min<int>(s.NumNodi, static_cast<int>(s.Nodi.size()) - 1);
    const int nMaster = std::min<int>(s.NumMaster, static_cast<int>(s.Master.size()) - 1);
    // Spring codes: each distinct stiffness once, translations and rotations apart.
    std::vector<double> traslazionali, rotazionali;
    // Turns six stiffnesses into six codes. A code is the position of the value in its list, which
    // grows when a new value is met, so nodes with equal springs share a code and the final tables
    // can print the position as the code's number.
    auto codici = [&](const std::array<double, 6>& molle) {
        std::array<int, 6> c{};
        for (int k = 0; k < 3; ++k)
            c[static_cast<std::size_t>(k)] = CercaOAggiungiValoreVetDouble(traslazionali, molle[static_cast<std::size_t>(k)]);
        for (int k = 3; k < 6; ++k)
            c[static_cast<std::size_t>(k)] = CercaOAggiungiValoreVetDouble(rotazionali, molle[static_cast<std::size_t>(k)]);
        return c;
    };
    // The lower limit of 0 matters because nNodi can be -1; the vector then has one unused entry
    // instead of a wrapped, huge size.
    std::vector<std::array<int, 6>> codiciNodi(static_cast<std::size_t>(std::max(0, nNodi)) + 1);
    for (int i = 1; i <= nNodi; ++i)
        codiciNodi[static_cast<std::size_t>(i)] = codici(s.Nodi[static_cast<std::size_t>(i)].Molle);
    // Codes are kept for the masters of kind 2, the rigid segments. The others keep six zeros,
    // which are not read, since RigaNodo is called for kind 2 alone.
    std::vector<std::array<int, 6>> codiciMaster(static_cast<std::size_t>(std::max(0, nMaster)) + 1);
    if (nMaster > 0)
        for (int k = 1; k <= nMaster; ++k)
            if (s.Master[static_cast<std::size_t>(k)].Tipo == 2)
                codiciMaster[static_cast<std::size_t>(k)] = codici(s.Master[static_cast<std::size_t>(k)].Molle);

    TabellaNodiIntestazione();
    for (int i = 1; i <= nNodi; ++i) {
        const auto& n = s.Nodi[static_cast<std::size_t>(i)];
        std::string slave = "-";
        // Names the master a node depends on: "CR4" if master 4 is a rigid segment, "M4" for other
        // kinds, and a dash when the number is outside the list. The tables of masters below use
        // the same names, which lets the reader go from one to the other.
        if (n.Master >= 1 && n.Master <= nMaster) {
            const int tipo = s.Master[static_cast<std::size_t>(n.Master)].Tipo;
            slave = (tipo == 2 ? "CR" : "M") + std::to_string(n.Master);
        }
        RigaNodo(m, Format("%d", {i}), n, slave, codiciNodi[static_cast<std::size_t>(i)]);
    }
    ChiudiTabellaBuffer();
    RigaVuota(2);

    // The master tables need more than one entry of the report's master
    // coordinates; rigid floors take their coordinates from there.
    const int nMasterRel = std::min<int>(nMaster, static_cast<int>(NodiMasterRelazione.size()) - 1);
    if (nMasterRel > 0) {
        bool aperta = false;
        // Runs over the solver's masters, not the shorter nMasterRel, because a rigid segment
        // carries its coordinates in its own record.
        for (int k = 1; k <= nMaster; ++k) {
            const auto& r = s.Master[static_cast<std::size_t>(k)];
            if (r.Tipo != 2)
                continue;
            // The title and heading are written at the first rigid segment, so a model without
            // them gets no empty table.
            if (!aperta) {
                StampaRigaFormattata("Tabella dei Nodi di Concio Rigido:", false, 3);
                RigaVuota();
                TabellaNodiIntestazione();
                aperta = true;
            }
            // A rigid segment may itself depend on a master; Dipende above 0 gives its number,
            // shown as "M" plus that number.
            RigaNodo(m, "CR" + std::to_string(k), r, r.Dipende > 0 ? "M" + std::to_string(r.Dipende) : std::string("-"),
                     codiciMaster[static_cast<std::size_t>(k)]);
        }
        if (aperta)
            ChiudiTabellaBuffer();
        ImpostaCarattereTesto();
        aperta = false;
        for (int l = 1; l <= nMasterRel; ++l) {
            const auto& r = s.Master[static_cast<std::size_t>(l)];
            // Kind 0 is listed here as a rigid storey, and other kinds are passed over.
            if (r.Tipo != 0)
                continue;
            if (!aperta) {
                RigaVuota(2);
                StampaRigaFormattata("Tabella dei Nodi Master:", false, 3);
                RigaVuota();
                ImpostaCarattereTabelle();
                const int larghezze[5] = {1000, 2000, 1000, 1000, 1000};
                for (int c = 0; c < 5; ++c)
                    Colonna(c, larghezze[c], 1, false);
                ApriTabellaBuffer(5);
                Unioni({0, 0, 1, 1, 0});
                Celle({"Nodo", "Tipo Nodo", "Coordinate [cm]", "", ""});
                RigaTabellaBuffer(true, true);
                // The joins of the first heading row are cleared before the second, where x, y and
                // z need a cell each.
                Unioni({0, 0, 0, 0, 0});
                Celle({"Nodo", "Tipo Nodo", "x", "y", "z"});
                RigaTabellaBuffer(true);
                aperta = true;
            }
            // The same index is used in the solver's masters and in the report's coordinates, so
            // the two lists must stay parallel. The loop bound covers both.
            const auto& c = NodiMasterRelazione[static_cast<std::size_t>(l)];
            Celle({"M" + std::to_string(l), "Impalcato Rigido", Format("%f", {c.X}), Format("%f", {c.Y}), Format("%f", {c.Z})});
            RigaTabellaBuffer(false);
        }
        if (aperta)
            ChiudiTabellaBuffer();
        ImpostaCarattereTesto();
        RigaVuota(2);
    }
    // Prints one list of stiffnesses with their codes, scaled by fattore to the unit in the
    // heading. It is used for translations and for rotations, which differ in title, unit, prefix
    // and factor.
    auto tabellaRigidezze = [&](const std::vector<double>& lista, const char* titolo, const char* unita,
                                const char* prefisso, double fattore) {
        StampaRigaFormattata(titolo, false, 3);
        RigaVuota();
        Colonna(0, 1000, 1, true);
        Colonna(1, 3000, 1, false);
        ApriTabellaBuffer(2);
        Celle({"Codice", unita});
        RigaTabellaBuffer(true);
        // A value that counts as zero is skipped but keeps its position, so the codes printed may
        // start at 1 or have a gap. Renumbering the rows would break the link with the codes in
        // the node tables.
        for (std::size_t i = 0; i < lista.size(); ++i)
            if (vantor::Matematica::confrS(lista[i], 0.0, 2) != 0) {
                Celle({prefisso + std::to_string(i), Format("%f", {lista[i] * fattore})});
                RigaTabellaBuffer(false);
            }
        ChiudiTabellaBuffer();
    };
    // The factor 100 turns daN/cm into daN/m: 1,200 daN/cm is printed as 120,000 daN/m.
    if (traslazionali.size() >= 2)
        tabellaRigidezze(traslazionali, "Tabella delle rigidezze finite traslazionali:", "Valore [daN/m]", "Kt", 100.0);
    if (rotazionali.size() >= 2) {
        RigaVuota(2);
        // The solver's rotational springs are in daN·cm/rad: a hundredth of
        // the value is daN·m/rad.
        tabellaRigidezze(rotazionali, "Tabella delle rigidezze finite rotazionali:", "Valore [daNm/rad]", "Kr", 0.01);
    }
    RigaVuota();
}

namespace {

// Fixed lines of a member as the element-load chapters show them.
std::string FiliAsta(const nubrel::TAstaMovra& a)
{
    // Columns and vertical 3D members stand on one fixed line and show its number; other members
    // show both ends.
    if (a.TipoAsta == nubrel::TTipoAsta::Pilastro || a.TipoAsta == nubrel::TTipoAsta::Asta3DVerticale)
        return Format("%d", {a.Filo1});
    return Format("%d, %d", {a.Filo1, a.Filo2});
}

} // namespace

// Lists the pretension of each member action by action. Member numbers are those of the solver
// input, while storey, fixed lines and forces come from the model member it refers to.
void StampaPretensionamentoAste(const TInputMovra& m)
{
    if (!SefInputRel)
        throw v::EMovra("Pretensione degli elementi non disponibile: eseguire il calcolo della struttura");
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& s = *SefInputRel;
    StampaIntestazione(3, " Pretensionamento sulle aste.");
    RigaVuota();
    for (const char* l : {"Asta\t\t: numero dell’asta come da 3.5.2", "Imp.\t\t: impalcato al quale appartiene l’asta",
                          "Fili\t\t: fili fissi ai quali appartiene l’asta", "Azione\t\t: nome dell’azione",
                          "Pretensione\t: pretensione applicata all’asta"})
        StampaRigaFormattata(l, false, 3);
    RigaVuota();
    Colonne({1000, 1000, 1000, 1000, 1000});
    ApriTabellaBuffer(5);
    Celle({"Asta", "Imp.", "Fili", "Azione", "Pretensione [daN]"});
    RigaTabellaBuffer(true);
    const int nAz = std::min<int>(d.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    const int nAste = std::min<int>(s.NumAste, static_cast<int>(s.Aste.size()) - 1);
    for (int i = 1; i <= nAste; ++i) {
        const int glob = s.Aste[static_cast<std::size_t>(i)].AstaModello;
        // Members with no model member, such as the infill struts, have no record in which a
        // pretension could be stored.
        if (glob <= 0)
            continue;
        int piano = 0, num = 0;
        nubrel::TAstaMovra a;
        m.GestioneAste.getAstaGlob(glob, piano, num, a);
        // Fills the three identification cells before it is known whether the member has a
        // pretension. If it has none, no row is emitted and the next member overwrites them.
        Celle({Format("%d", {i}), NomePiano(m, piano), FiliAsta(a)});
        for (int k = 1; k <= nAz; ++k) {
            // User actions of kind 7 are the ones read as pretension, and a force of 0 gives no
            // row.
            if (d.Azioni.Tipi[k] != 7 || a.Pretensione[k] == 0)
                continue;
            TestiCelle[3] = d.Azioni.Nomi[k];
            TestiCelle[4] = Format("%f", {a.Pretensione[k]});
            RigaTabellaBuffer(false);
            // Blanks the identification after a row, so a member with two pretensions shows its
            // number once and the second row reads as a continuation.
            Celle({"", "", ""});
        }
    }
    ChiudiTabellaBuffer();
    RigaVuota(2);
}

// Lists the forces and moments applied to nodes by the user's load conditions, first for the
// structure's nodes and then for the rigid segments. Small values are filtered out, so a node with
// none worth showing does not appear.
void StampaCarichiConcentratiNodi(const TInputMovra& m)
{
    if (!SefInputRel)
        throw v::EMovra("Carichi sui nodi non disponibili: eseguire il calcolo della struttura");
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const auto& s = *SefInputRel;
    StampaIntestazione(3, " Carichi concentrati sui nodi.");
    const char* assi[3] = {"X", "Y", "Z"};
    StampaRigaFormattata("Nodo\t: numero del nodo come da 3.5.1", false, 3);
    StampaRigaFormattata("C.C.\t: condizione di carico come da 2.3", false, 3);
    // Adding 32 turns an ASCII capital into its small letter, so "X" gives the label "Fx". This
    // holds for the three letters of assi.
    for (const char* a : assi)
        StampaRigaFormattata(std::string("F") + static_cast<char>(a[0] + 32) + "\t: eventuale azione esterna sul nodo in direzione " + a +
                                 " rispetto al sistema di riferimento globale",
                             false, 3);
    for (const char* a : assi)
        StampaRigaFormattata(std::string("M") + static_cast<char>(a[0] + 32) + "\t: eventuale momento applicato sul nodo attorno all’asse " +
                                 a + " del sistema di riferimento globale",
                             false, 3);
    RigaVuota();
    v::StampaAlign = 2;
    Colonne({1000, 2000, 1000, 1000, 1000, 1000, 1000, 1000});
    ApriTabellaBuffer(8);
    Celle({"Nodo", "C.C.", "Fx     [daN]", "Fy     [daN]", "Fz     [daN]", "Mx   [daNm]", "My   [daNm]", "Mz   [daNm]"});
    RigaTabellaBuffer(true);
    const int nAz = std::min<int>(d.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    // Writes the rows of one node. Forces and moments are looked up condition by condition, and a
    // condition missing in one of the two lists counts as zero there, so a node with moments but
    // no forces still gets its row.
    auto righe = [&](const std::string& nome, const std::vector<corlin::TSefPunto3D>& forze,
                     const std::vector<corlin::TSefPunto3D>& momenti) {
        for (int j = 1; j <= nAz; ++j) {
            const corlin::TSefPunto3D zero;
            const auto* f = RecordUtenteCondizione(forze, nAz, j);
            const auto* mm = RecordUtenteCondizione(momenti, nAz, j);
            const auto& F = f ? *f : zero;
            const auto& M = mm ? *mm : zero;
            // A row needs a force above 1 daN or a moment above 100 daN·cm, which is 1 daN·m, in
            // some direction. Forces and moments are judged by their absolute value.
            if (!(std::abs(F.X) > 1 || std::abs(F.Y) > 1 || std::abs(F.Z) > 1 || std::abs(M.X) > 100 || std::abs(M.Y) > 100 ||
                  std::abs(M.Z) > 100))
                continue;
            // Moments are divided by 100 to pass from daN·cm to daN·m and change sign: a stored
            // 25,000 prints as -250.
            Celle({nome, d.Azioni.Nomi[j], Format("%f", {F.X}), Format("%f", {F.Y}), Format("%f", {F.Z}),
                   // The stored moments have the opposite sign; "0.0 -" keeps a zero unsigned.
                   Format("%f", {0.0 - M.X / 100.0}), Format("%f", {0.0 - M.Y / 100.0}), Format("%f", {0.0 - M.Z / 100.0})});
            RigaTabellaBuffer(false);
        }
    };
    const int nNodi = std::min<int>(s.NumNodi, static_cast<int>(s.Nodi.size()) - 1);
    for (int i = 1; i <= nNodi; ++i)
        righe(Format("%d", {i}), s.Nodi[static_cast<std::size_t>(i)].Forze, s.Nodi[static_cast<std::size_t>(i)].Momenti);
    const int nMaster = std::min<int>(s.NumMaster, static_cast<int>(s.Master.size()) - 1);
    // Rigid segments can carry loads of their own and are named "CR" plus their number, as in the
    // chapter on nodes. Masters of other kinds are left out.
    for (int k = 1; k <= nMaster; ++k)
        if (s.Master[static_cast<std::size_t>(k)].Tipo == 2)
            righe(Format("CR%d", {k}), s.Master[static_cast<std::size_t>(k)].Forze, s.Master[static_cast<std::size_t>(k)].Momenti);
    ChiudiTabellaBuffer();
    v::StampaAlign = 3;
    RigaVuota(2);
}

namespace {

bool ForzaSignificativa(double v) { return std::abs(100.0 * v) > 1.0; }
// The same threshold for surface loads, stored per square centimetre: 0.0003 daN/cm² is 3 daN/m²
// and counts.
bool ForzaPiastraSignificativa(double v) { return std::abs(10000.0 * v) > 1.0; }

// A beam or wall-head load record worth a row: a force above 1 daN/m, a
// torque above the threshold (`coppieScalate`: 1 daNm/m after scaling by
// 100, else 1 as stored).
bool CaricoSignificativo(const corlin::TSefCarico& c, bool coppieScalate, bool conCoppie = true)
{
    // One force component is enough, at the start or at the end of the member, in any direction.
    // The torques are looked at only when none of the six passes.
    for (double v : {c.Xi, c.Yi, c.Zi, c.Xf, c.Yf, c.Zf})
        if (ForzaSignificativa(v))
            return true;
    // Lets a table that has no torque columns ignore them, so that it does not print a row of
    // zeros because of a torque the reader cannot see.
    if (!conCoppie)
        return false;
    const double k = coppieScalate ? 100.0 : 1.0;
    return std::abs(k * c.Ti) > 1.0 || std::abs(k * c.Tf) > 1.0;
}

// Names of the load records: the three fixed conditions, the vertical
// static seismic actions, the user conditions (last N records).
struct TRigaCondizione {
    // Position of the condition in an element's list of loads, counted from 1.
    int record;
    std::string nome;
    bool fissa;   // a fixed condition: written even when zero where the table says so
    bool sisma;   // "Sisma Z stat." leaves the identification cells
    bool utente;
    int tipoUtente;
};

// Tells which positions of an element's load list are to be printed and under which name, in the
// order fixed, vertical seismic, user. Callers pass the list size less one; an empty list gives -1
// and therefore no entries.
std::vector<TRigaCondizione> RecordCondizioni(const TInputMovra& m, int numRecord, const std::array<const char*, 3>& nomiFissi)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    std::vector<TRigaCondizione> r;
    // The names array starts at 0 and the records at 1. A list with fewer than three records gives
    // just the conditions it has.
    for (int k = 1; k <= 3 && k <= numRecord; ++k)
        r.push_back({k, nomiFissi[static_cast<std::size_t>(k - 1)], true, false, false, 0});
    // The seismic records are found through the solver's own list of actions: kind 6 marks them,
    // and the position in that list is also the position in the element's loads.
    if (d.Sito.ComponenteVerticale != 0 && SefInputRel) {
        const auto& az = SefInputRel->Azioni;
        for (int k = 1; k < static_cast<int>(az.size()) && k <= numRecord; ++k)
            if (az[static_cast<std::size_t>(k)].Tipo == 6)
                r.push_back({k, "Sisma Z stat.", false, true, false, 0});
    }
    const int nAz = std::min<int>(d.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    for (int j = 1; j <= nAz; ++j) {
        // User conditions occupy the end of the list. With 8 records and 3 user conditions they
        // are at 6, 7 and 8. The test after it drops conditions that would fall before the first
        // record when the list is short.
        const int k = numRecord - nAz + j;
        if (k >= 1)
            r.push_back({k, d.Azioni.Nomi[j], false, false, true, d.Azioni.Tipi[j]});
    }
    return r;
}

void LegendaRighe(std::initializer_list<std::string> righe)
{
    for (const auto& l : righe)
        StampaRigaFormattata(l, false, 3);
}

} // namespace

// Prints the distributed loads of members, slab meshes and walls, local and global. Members come
// first, and their tables are opened only if there is something to show. Slabs and walls then go
// through a local pass and a global pass. RecordCondizioni supplies the rows for each of these
// tables, so naming and order agree.
void StampaCarichiDistribuitiAste(const TInputMovra& m)
{
    if (!SefInputRel)
        throw v::EMovra("Carichi degli elementi non disponibili: eseguire il calcolo della struttura");
    const auto& s = *SefInputRel;
    const vantor::TNormativa codice = CodiceNorma(m);
    const bool ntc = codice == vantor::TNormativa::DM2008 || codice == vantor::TNormativa::DM2018;
    const int nAz = std::min<int>(m.DatiGenModello.StrutturaDatiGenerali.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
    const int nAste = std::min<int>(s.NumAste, static_cast<int>(s.Aste.size()) - 1);
    const std::string q = "\"";

    // Which beam tables have something to show: the permanent records and the user ones.
    auto presenza = [&](bool locali) {
        for (int i = 1; i <= nAste; ++i) {
            const auto& v = locali ? s.Aste[static_cast<std::size_t>(i)].CarichiLocali : s.Aste[static_cast<std::size_t>(i)].CarichiGlobali;
            // Index of the last record, as the lists start at 1. The tests that follow compare
            // with it before reading a record, so elements without loads are passed over.
            const int n = static_cast<int>(v.size()) - 1;
            if (n >= 1 && CaricoSignificativo(v[1], true))
                return true;
            if (n >= 2 && CaricoSignificativo(v[2], false))
                return true;
            // User records are counted back from the end, with the same formula as in
            // RecordCondizioni; the two must be changed together.
            for (int j = 1; j <= nAz; ++j)
                if (n - nAz + j >= 1 && CaricoSignificativo(v[static_cast<std::size_t>(n - nAz + j)], false))
                    return true;
        }
        return false;
    };
    // Both answers are obtained before the heading is written, and each decides whether its table
    // is printed further down.
    const bool locali = presenza(true), globali = presenza(false);
    StampaIntestazione(3, " Carichi distribuiti sugli elementi.");
    // The Italian codes split the permanent loads into G1 and G2, so the second record has a
    // different name there than under the other codes.
    const std::array<const char*, 3> nomiAste = ntc ? std::array<const char*, 3>{"Car. Perm. G1", "Car. Perm. G2", "Car. Eserc."}
                                                    : std::array<const char*, 3>{"Car. Perm.", "Car. Eserc.", "Car. Eserc."};

    // Writes the member table for local or global loads. The local one has two more columns, for
    // the torque at either end; the rest of the layout is shared.
    auto tabellaAste = [&](bool loc) {
        StampaRigaIntestazione(loc ? "Carichi Locali Aste" : "Carichi Globali Aste", true, 3);
        RigaVuota();
        LegendaRighe({"Asta\t: numero dell’asta come da paragrafo " + q + "Caratteristiche delle aste" + q + ";",
                      "Imp.\t: impalcato al quale appartiene l’asta;", "Fili\t: fili fissi ai quali appartiene l’asta;",
                      "C.C.\t: condizione di carico come da paragrafo " + q + "Condizioni di carico valutate" + q + ";",
                      loc ? "DLoc\t: direzione dei carichi secondo il sistema di riferimento locale dell’asta;"
                          : "DGlob\t: direzione dei carichi secondo il sistema di riferimento globale dell’asta;",
                      "in\t: valore del carico distribuito relativo al nodo iniziale come da paragrafo " + q +
                          "Caratteristiche delle aste" + q + ";",
                      "fin\t: valore del carico distribuito relativo al nodo finale come da paragrafo " + q +
                          "Caratteristiche delle aste" + q + "."});
        RigaVuota();
        // Six identification columns, then a start and end pair per direction: three pairs for
        // global loads make 12, and the torque pair of the local table makes 14.
        const int nc = loc ? 14 : 12;
        const std::string d = loc ? "DLoc" : "DGlob";
        Colonne(loc ? std::initializer_list<int>{500, 500, 750, 750, 750, 1500, 750, 750, 750, 750, 750, 750, 750, 750}
                    : std::initializer_list<int>{500, 1000, 750, 750, 750, 1300, 750, 750, 750, 750, 750, 750});
        FlagColonne[0] = loc;
        ApriTabellaBuffer(nc);
        // Joins the columns in pairs from the seventh on, cells 6-7, 8-9 and so on, so that one
        // direction title covers "in." and "fin." The joins are cleared for the second heading
        // row.
        for (int c = 0; c < nc; ++c)
            UnioneCelle[static_cast<std::size_t>(c)] = c >= 6 && (c - 6) % 2 == 0;
        // Fourteen texts are supplied in both cases. The global table was opened with 12 columns,
        // so the torque title lies outside it.
        Celle({"Asta", "Imp.", "Fili", "NI", "NF", "C.C.", d + " X [daN/m]", "", d + " Y [daN/m]", "", d + " Z [daN/m]", "",
               "Mom. Torcente [daNm/m]", ""});
        RigaTabellaBuffer(true, true);
        for (int c = 0; c < nc; ++c)
            UnioneCelle[static_cast<std::size_t>(c)] = false;
        for (int c = 0; c < nc; ++c)
            TestiCelle[static_cast<std::size_t>(c)] = c < 6 ? "" : ((c - 6) % 2 == 0 ? "in." : "fin.");
        RigaTabellaBuffer(true);
        for (int i = 1; i <= nAste; ++i) {
            const auto& el = s.Aste[static_cast<std::size_t>(i)];
            // Infill struts and other members without a model member have no storey or fixed lines
            // to show and are left out.
            if (el.AstaModello <= 0)
                continue;
            int piano = 0, num = 0;
            nubrel::TAstaMovra a;
            m.GestioneAste.getAstaGlob(el.AstaModello, piano, num, a);
            const auto& v = loc ? el.CarichiLocali : el.CarichiGlobali;
            // Fills cells 0 to 4, up to the two end nodes. Cell 5 and the values are written per
            // condition in the inner loop.
            Celle({Format("%d", {i}), NomePiano(m, piano), FiliAsta(a), Format("%d", {el.NodoI}), Format("%d", {el.NodoJ})});
            for (const auto& r : RecordCondizioni(m, static_cast<int>(v.size()) - 1, nomiAste)) {
                const auto& c = v[static_cast<std::size_t>(r.record)];
                // Fixed and seismic records have their torque scaled before the test, user records
                // are tested as stored. In the global table the torque of a seismic record is
                // ignored, since that table does not show it.
                if (!CaricoSignificativo(c, !r.utente, loc || !r.sisma))
                    continue;
                TestiCelle[5] = r.nome;
                // Arranged in start and end pairs to match the joined columns. The global table
                // stops after the first six values.
                const double val[8] = {c.Xi, c.Xf, c.Yi, c.Yf, c.Zi, c.Zf, c.Ti, c.Tf};
                // Forces pass from daN/cm to daN/m, so 12.5 prints as 1,250. The torques at
                // positions 6 and 7 are printed as stored.
                for (int k = 0; k < (loc ? 8 : 6); ++k)
                    TestiCelle[static_cast<std::size_t>(6 + k)] = Format("%f", {k < 6 ? 100.0 * val[k] : val[k]});
                RigaTabellaBuffer(false);
                // After a row the identification is blanked so that it shows once per member. A
                // seismic row leaves it in place, and the row after it repeats the member's data.
                if (!r.sisma)
                    for (int k = 0; k < 5; ++k)
                        TestiCelle[static_cast<std::size_t>(k)].clear();
            }
        }
        ChiudiTabellaBuffer();
        RigaVuota();
    };
    if (locali) {
        // The reduction of the imposed loads is specific to the 2018 code, and the note is printed
        // just ahead of the table whose values it affects.
        if (codice == vantor::TNormativa::DM2018) {
            StampaRigaRtfTabulata("Nel seguente paragrafo sono riportati i carichi applicati sulle aste. Per i sovraccarichi "
                                  "d'esercizio è stato applicato il coefficiente " +
                                  v::Rtf_Fs + "a" + v::Rtf_Ft + v::Rtf_P1 + "A" + v::Rtf_P0 +
                                  ", definito al punto 3.1.4.1 del D.M. 17/01/2018.");
            RigaVuota();
        }
        tabellaAste(true);
    }
    ImpostaCarattereTesto();
    if (globali)
        tabellaAste(false);

    // Slab meshes.
    const int nPia = std::min<int>(s.NumPiastre, static_cast<int>(s.Piastre.size()) - 1);
    // Finds storey and fixed lines of a slab mesh from its global number. If the model no longer
    // has the mesh, both texts become dashes and its loads are still listed.
    auto identificaMaglia = [&](const corlin::TSefPiastra& p, std::string& imp, std::string& fili) {
        try {
            int piano = 0, num = 0;
            m.SolaiPlatee.getMagliaGlob(p.NumeroGlobale, piano, num);
            imp = NomePiano(m, piano);
            fili = m.SolaiPlatee.getElencoFiliFissi(piano, num);
        } catch (const v::EMovra&) {
            imp = fili = "-";
        }
    };
    // The same for a wall, whose fixed lines are the two at its ends. Walls and meshes are
    // numbered in separate lists, so the plate's kind decides which of the two functions to call.
    auto identificaMuro = [&](const corlin::TSefPiastra& p, std::string& imp, std::string& fili) {
        try {
            int piano = 0, num = 0;
            const nubrel::TMur w = m.Muri.getMuroGlob(p.NumeroGlobale, piano, num);
            imp = NomePiano(m, piano);
            fili = Format("%d-%d", {w.Filo1, w.Filo2});
        } catch (const v::EMovra&) {
            imp = fili = "-";
        }
    };
    const std::array<const char*, 3> nomiPiastre = {"Car. Permanenti G1", "Car. Permanenti G2", "Car. d’Esercizio"};
    // Rows of a surface load (slab mesh or wall), one per condition: the fixed
    // ones always, the others when a value counts; `senzaSpeciali` leaves out
    // user conditions of kinds 8, 9 and 10.
    auto righeSuperficie = [&](const std::vector<corlin::TSefPunto3D>& v, const std::array<const char*, 3>& nomi,
                               bool senzaSpeciali) {
        // Expects the caller to have filled the first three cells with the element's
        // identification. It writes the condition and the three components after them.
        for (const auto& r : RecordCondizioni(m, static_cast<int>(v.size()) - 1, nomi)) {
            if (senzaSpeciali && r.utente && (r.tipoUtente == 8 || r.tipoUtente == 9 || r.tipoUtente == 10))
                continue;
            const auto& c = v[static_cast<std::size_t>(r.record)];
            if (!r.fissa && !ForzaPiastraSignificativa(c.X) && !ForzaPiastraSignificativa(c.Y) && !ForzaPiastraSignificativa(c.Z))
                continue;
            TestiCelle[3] = r.nome;
            // Surface loads pass from daN/cm² to daN/m²: 0.03 prints as 300.
            TestiCelle[4] = Format("%f", {10000.0 * c.X});
            TestiCelle[5] = Format("%f", {10000.0 * c.Y});
            TestiCelle[6] = Format("%f", {10000.0 * c.Z});
            RigaTabellaBuffer(false);
            // As in the member tables, the identification is cleared after the first row unless
            // that row was seismic.
            if (!r.sisma)
                for (int k = 0; k < 3; ++k)
                    TestiCelle[static_cast<std::size_t>(k)].clear();
        }
    };
    // Local loads first, then global, with a table for each. The table is opened at the first slab
    // found in the pass, so a model without slabs prints none.
    for (bool loc : {true, false}) {
        bool aperta = false;
        for (int i = 1; i <= nPia; ++i) {
            const auto& p = s.Piastre[static_cast<std::size_t>(i)];
            // Kind 2 is treated as a slab and kind 1 as a wall throughout this chapter, and both
            // live in the same solver list.
            if (p.Tipo != 2)
                continue;
            if (!aperta) {
                ImpostaCarattereTesto();
                StampaRigaFormattata(loc ? "Carichi Locali distribuiti sulle Piastre" : "Carichi Globali distribuiti sulle Piastre",
                                     true, 3);
                RigaVuota();
                LegendaRighe({"Piastra\t: numero della piastra come da paragrafo " + q + "Caratteristiche delle piastre" + q + ";",
                              "Imp.\t: impalcato al quale appartiene la piastra;",
                              "Fili\t: fili fissi ai quali appartiene la piastra;",
                              "C.C.\t: condizione di carico come da paragrafo " + q + "Condizioni di carico valutate" + q + ";",
                              loc ? "DLoc\t: direzione dei carichi secondo il sistema di riferimento locale della piastra;"
                                  : "DGlob\t: direzione dei carichi secondo il sistema di riferimento globale della piastra;"});
                RigaVuota();
                const std::string d = loc ? "DLoc" : "DGlob";
                Colonne({650, 750, 1000, 2000, 1000, 1000, 1000});
                ApriTabellaBuffer(7);
                Celle({"Piastra", "Imp.", "Fili", "C.C.", d + " X [daN/m²]", d + " Y [daN/m²]", d + " Z [daN/m²]"});
                RigaTabellaBuffer(true);
                aperta = true;
            }
            std::string imp, fili;
            identificaMaglia(p, imp, fili);
            Celle({Format("%d", {p.NumeroGlobale}), imp, fili});
            // The slab tables keep the user conditions of kinds 8, 9 and 10, which the wall tables
            // leave out by passing true.
            righeSuperficie(loc ? p.CarichiLocali : p.CarichiGlobali, nomiPiastre, false);
        }
        if (aperta)
            ChiudiTabellaBuffer();
        ImpostaCarattereTesto();
        RigaVuota(loc ? 1 : 2);
    }

    // Walls: loads along the head, then over the wall.
    const std::array<const char*, 3> nomiTesta = {"Car. perm. G1 in Testa", "Car. perm. G2 in Testa", "Car. eserc. in Testa"};
    const std::array<const char*, 3> nomiMuro = {"Car. Perm. G1", "Car. Perm. G2", "Car. Eserc."};
    auto legendaMuro = [&](bool loc, bool testa) {
        LegendaRighe({"Parete\t\t : numero della piastra come da paragrafo " + q + "Caratteristiche delle pareti" + q + ";",
                      "Imp.\t\t : impalcato al quale appartiene la parete;", "Fili\t\t : fili fissi ai quali appartiene la parete;",
                      "C.C.\t\t : condizione di carico come da paragrafo " + q + "Condizioni di carico valutate" + q + ";",
                      loc ? "DLoc\t\t : direzione dei carichi secondo il sistema di riferimento locale della parete;"
                          : (testa ? "DGlob\t\t : direzione dei carichi secondo il sistema di riferimento globali della parete;"
                                   : "DGlob\t\t : direzione dei carichi secondo il sistema di riferimento globale della parete;")});
    };
    // Each pass writes two tables, the line loads along the wall head and then the loads over its
    // surface, before going on to the global system. The flag aperta is reused, so it is set back
    // to false between the two.
    for (bool loc : {true, false}) {
        // Head loads.
        bool aperta = false;
        for (int i = 1; i <= nPia; ++i) {
            const auto& p = s.Piastre[static_cast<std::size_t>(i)];
            // The head loads are stored per segment, starting at 1. The smaller of the recorded
            // last segment and the end of the list keeps the reading inside it; a result below 1
            // means that the wall has no head load.
            const int ultimo = std::min<int>(p.UltimoCarLato, static_cast<int>(p.CarLati.size()) - 1);
            if (p.Tipo != 1 || ultimo < 1)
                continue;
            if (!aperta) {
                ImpostaCarattereTesto();
                StampaRigaFormattata(loc ? "Carichi Locali lineari in testa alle Pareti" : "Carichi Globali lineari in testa alle Pareti",
                                     true, 3);
                RigaVuota();
                legendaMuro(loc, true);
                RigaVuota();
                const std::string d = loc ? "DLoc" : "DGlob";
                Colonne({1000, 1000, 1000, 2500, 1000, 1000, 1000, 1000, 1000, 1000});
                ApriTabellaBuffer(10);
                Unioni({0, 0, 0, 0, 1, 0, 1, 0, 1, 0});
                Celle({"Parete", "Imp.", "Fili", "C.C.", d + " X [daN/m]", "", d + " Y [daN/m]", "", d + " Z [daN/m]", ""});
                RigaTabellaBuffer(true, true);
                Unioni({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
                Celle({"", "", "", "", "in.", "fin.", "in.", "fin.", "in.", "fin."});
                RigaTabellaBuffer(true);
                aperta = true;
            }
            std::string imp, fili;
            identificaMuro(p, imp, fili);
            Celle({Format("%d", {i}), imp, fili});
            // The head may be divided into several segments. The row shows the value at the start
            // of the first and at the end of the last, so what happens in between does not appear
            // in the table.
            const auto& primo = p.CarLati[1];
            const auto& finale = p.CarLati[static_cast<std::size_t>(ultimo)];
            const auto& v1 = loc ? primo.CarichiLocali : primo.CarichiGlobali;
            const auto& v2 = loc ? finale.CarichiLocali : finale.CarichiGlobali;
            // A record must exist in both segments to be read, hence the shorter of the two lists.
            const int n = static_cast<int>(std::min(v1.size(), v2.size())) - 1;
            for (const auto& r : RecordCondizioni(m, n, nomiTesta)) {
                const auto& a = v1[static_cast<std::size_t>(r.record)];
                const auto& b = v2[static_cast<std::size_t>(r.record)];
                // Start values come from the first segment and end values from the last, in X, Y,
                // Z pairs that match the "in." and "fin." columns.
                const double val[6] = {a.Xi, b.Xf, a.Yi, b.Yf, a.Zi, b.Zf};
                // A fixed condition gets its row even when its values are zero; the others need at
                // least one value above the threshold.
                bool sig = r.fissa;
                for (double x : val)
                    sig = sig || ForzaSignificativa(x);
                if (!sig)
                    continue;
                TestiCelle[3] = r.nome;
                for (int k = 0; k < 6; ++k)
                    TestiCelle[static_cast<std::size_t>(4 + k)] = Format("%f", {100.0 * val[k]});
                RigaTabellaBuffer(false);
                // Three cells identify a wall here, against five for a member, because walls show
                // no end nodes.
                if (!r.sisma)
                    for (int k = 0; k < 3; ++k)
                        TestiCelle[static_cast<std::size_t>(k)].clear();
            }
        }
        if (aperta)
            ChiudiTabellaBuffer();
        ImpostaCarattereTesto();
        RigaVuota();
        // Loads over the wall.
        aperta = false;
        for (int i = 1; i <= nPia; ++i) {
            const auto& p = s.Piastre[static_cast<std::size_t>(i)];
            const auto& v = loc ? p.CarichiLocali : p.CarichiGlobali;
            // A list of fewer than two entries holds at most the unused entry 0, so such a wall
            // has no surface load and does not open the table.
            if (p.Tipo != 1 || v.size() < 2)
                continue;
            if (!aperta) {
                ImpostaCarattereTesto();
                StampaRigaIntestazione(loc ? "Carichi Locali distribuiti sulle Pareti" : "Carichi Globali distribuiti sulle Pareti", true, 3);
                RigaVuota();
                legendaMuro(loc, false);
                RigaVuota();
                const std::string d = loc ? "DLoc" : "DGlob";
                Colonne({1000, 1000, 1000, 2500, 2000, 2000, 2000});
                // These two flags add to what Colonne has set and must come before the table is
                // opened.
                FlagColonne[1] = FlagColonne[2] = true;
                ApriTabellaBuffer(7);
                Celle({"Parete", "Imp.", "Fili", "C.C.", d + " X [daN/m²]", d + " Y [daN/m²]", d + " Z [daN/m²]"});
                RigaTabellaBuffer(true);
                aperta = true;
            }
            std::string imp, fili;
            identificaMuro(p, imp, fili);
            // Walls are numbered by their position among the solver's plates, while the slab
            // tables above print the plate's global number.
            Celle({Format("%d", {i}), imp, fili});
            righeSuperficie(v, nomiMuro, true);
        }
        if (aperta)
            ChiudiTabellaBuffer();
        ImpostaCarattereTesto();
        RigaVuota(loc ? 1 : 2);
    }
}

// Describes each plate with its thickness, type, material, number of elements and soil moduli.
// Thickness and element count start from the solver's record; the rest is looked up in the model
// element behind the plate and keeps dashes where nothing is found.
void StampaCaratteristichePiastre(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& materiali)
{
    if (!SefInputRel)
        throw v::EMovra("Piastre della struttura non disponibili: eseguire il calcolo della struttura");
    const auto& s = *SefInputRel;
    StampaIntestazione(3, " Caratteristiche delle Piastre.");
    StampaRigaFormattata("La tabella seguente riporta tutte le caratteristiche relative alle piastre della struttura:", false, 3);
    RigaVuota();
    LegendaRighe({"Piastra\t\t: numerazione della piastra", "Impalcato\t: impalcato al quale appartiene la piastra",
                  "Fili\t\t: fili fissi ai quali appartiene la piastra", "Spess.\t\t: spessore della piastra",
                  "Tipo\t\t: tipologia della piastra (parete o platea)",
                  "Numero Elementi\t: numero di elementi che compongono la piastra",
                  "Nome Materiale\t: nome del materiale usato per progettare la piastra", "KwN\t\t: modulo di Winkler normale;",
                  "KwT\t\t: modulo di Winkler tangenziale;"});
    RigaVuota();
    Colonne({1000, 1000, 1000, 1000, 2000, 1000, 1000, 500, 500});
    ApriTabellaBuffer(9);
    Celle({"Piastra", "Impalcato", "Fili", "Spess.", "Tipo", "Numero Elementi", "Nome Materiale", "Kwn [daN/cm³]", "Kwt [daN/cm³]"});
    RigaTabellaBuffer(true);
    // A material that the editor cannot supply gives a dash, so one missing name does not
    // interrupt the table.
    const auto nome = [&](vantor2::TTipoMateriale t, int n) {
        try {
            return materiali.getNomeMateriale(t, n);
        } catch (const v::EMovra&) {
            return std::string("-");
        }
    };
    // A panel type of the plate-type list: kind and name, total thickness of
    // its cross-laminated layers (mm -> cm).
    const auto tipoPannello = [&](int n, int& tipo, std::string& nomeTipo, double& spessore) {
        // Returns false and leaves the outputs as they are when no panel type is assigned, so the
        // caller's type and thickness stand. The thickness is replaced for kind 5 alone: layers of
        // 30, 20 and 30 mm give 8 cm.
        if (n < 1 || n > m.TipiMuraturaArmata.numTipi())
            return false;
        const auto& t = m.TipiMuraturaArmata.get_tipo(n);
        tipo = t.Tipo;
        nomeTipo = t.Nome;
        if (t.Tipo == 5) {
            // Starting again from 0 matters: the variable arrives holding the solver's thickness,
            // and a wall may pass through this function twice.
            spessore = 0;
            for (int j = 1; j <= t.Get_Xlam_NumStrati(); ++j)
                spessore += t.Get_Xlam_Lam_Spess(j) / 10.0;
        }
        return true;
    };
    const int nPia = std::min<int>(s.NumPiastre, static_cast<int>(s.Piastre.size()) - 1);
    for (int i = 1; i <= nPia; ++i) {
        const auto& p = s.Piastre[static_cast<std::size_t>(i)];
        // Other kinds of plate in the solver's list are not described by this table.
        if (p.Tipo != 1 && p.Tipo != 2)
            continue;
        int piano = 0, num = 0;
        std::string fili = "-", tipo, materiale = "-", kn = "-", kt = "-";
        double spessore = p.Spessore;
        // The lookups can fail if the model element no longer exists. Values assigned before the
        // failure remain, and the row is printed after the block in either case.
        try {
            if (p.Tipo == 1) {
                const nubrel::TMur w = m.Muri.getMuroGlob(p.NumeroGlobale, piano, num);
                fili = Format("%d-%d", {w.Filo1, w.Filo2});
                int k = 0;
                std::string nomeTipo;
                // Material kind 4 is masonry and everything else is treated as concrete. A masonry
                // wall with a valid panel type becomes reinforced masonry at first; the next step
                // may still change that.
                if (w.TipoMateriale == 4) {
                    tipo = "Parete in Muratura";
                    materiale = nome(vantor2::TTipoMateriale::Muratura, w.NumMateriale);
                    if (tipoPannello(w.TipoMuraturaArmata, k, nomeTipo, spessore))
                        tipo = "Parete in Muratura Armata";
                } else {
                    tipo = "Parete in Cls";
                    materiale = nome(vantor2::TTipoMateriale::Cls, w.NumMateriale);
                }
                // Runs for both materials, so a generic or cross-laminated panel overrides the
                // type chosen above. Kinds 3 and 4 have no named material and show a dash, and
                // kind 5 shows the name of the panel type in its place.
                if (tipoPannello(w.TipoMuraturaArmata, k, nomeTipo, spessore)) {
                    if (k == 3)
                        tipo = "Parete Generica Isotropa", materiale = "-";
                    else if (k == 4)
                        tipo = "Parete Generica Ortotropa", materiale = "-";
                    else if (k == 5)
                        tipo = "Parete Xlam", materiale = nomeTipo;
                }
            } else {
                // Slabs follow the same scheme from a concrete base case: the panel kinds 3, 4 and
                // 5 change type and material, and other kinds leave them as concrete.
                const nubrel::TSol sol = m.SolaiPlatee.getMagliaGlob(p.NumeroGlobale, piano, num);
                fili = m.SolaiPlatee.getElencoFiliFissi(piano, num);
                tipo = "Platea Cls";
                materiale = nome(vantor2::TTipoMateriale::Cls, sol.NumMateriale);
                int k = 0;
                std::string nomeTipo;
                if (tipoPannello(sol.TipoMuraturaArmata, k, nomeTipo, spessore)) {
                    if (k == 3)
                        tipo = "Platea Generica Isotropa", materiale = "-";
                    else if (k == 4)
                        tipo = "Platea Generica Ortotropa", materiale = "-";
                    else if (k == 5)
                        tipo = "Platea Xlam", materiale = nomeTipo;
                }
                // The moduli are shown when the slab lies on soil and its soil number is valid;
                // entry 0 of the list is not used. In the remaining cases, walls included, the
                // dashes stay.
                if (sol.SuTerreno != 0 && p.Terreno >= 1 && p.Terreno < static_cast<int>(s.Terreni.size())) {
                    // Soil springs: K[2] normal, K[0] tangential (daN/cm³).
                    kn = Format("%f", {s.Terreni[static_cast<std::size_t>(p.Terreno)].K[2]});
                    kt = Format("%f", {s.Terreni[static_cast<std::size_t>(p.Terreno)].K[0]});
                }
            }
        } catch (const v::EMovra&) {
            // A plate whose model element is gone: its solver data only.
        }
        Celle({Format("%d", {i}), NomePiano(m, piano), fili, Format("%f", {spessore}), tipo, Format("%d", {p.NumElementi}),
               materiale, kn, kt});
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
}

// Lists the layers of the cross-laminated panel types that walls and slabs use. Without solver
// input the chapter does not throw: it prints the headings and leaves the table empty.
void StampaSezioniXlam(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& materiali)
{
    StampaIntestazione(2, " Caratteristiche delle Sezioni Xlam.");
    StampaRigaFormattata("La tabella seguente riporta tutte le caratteristiche relative alle sezioni Xlam della struttura:", false, 3);
    RigaVuota();
    ImpostaCarattereTabelle();
    const int larghezze[8] = {1500, 1000, 1000, 1700, 1700, 1000, 800, 1200};
    // Sets the sixth column, where the layer number goes, in bold like the first, since it starts
    // the second group of data in the row.
    for (int c = 0; c < 8; ++c)
        Colonna(c, larghezze[c], 1, c == 0 || c == 5);
    ApriTabellaBuffer(8);
    // Joins the last three columns under "Strati"; the second heading row then separates them into
    // number, thickness and angle.
    Unioni({0, 0, 0, 0, 0, 1, 1, 0});
    Celle({"Tipologia", "Num.Strati", "Materiale", "Larg. lamelle Dir. X [mm]", "Larg. lamelle Dir. Y [mm]", "Strati", "", ""});
    RigaTabellaBuffer(true, true);
    Unioni({0, 0, 0, 0, 0, 0, 0, 0});
    Celle({"", "", "", "", "", "No. Strato", "Spessore [mm]", "Orientazione [°]"});
    RigaTabellaBuffer(true);
    // Each cross-laminated type once, where the walls and then the slabs first use it.
    std::vector<bool> stampato(static_cast<std::size_t>(m.TipiMuraturaArmata.numTipi()) + 1, false);
    // Gives the panel type of the model element behind a plate. An element that no longer exists
    // returns 0, which the range test below discards together with elements without a panel.
    auto tipoDi = [&](const corlin::TSefPiastra& p) {
        try {
            int piano = 0, num = 0;
            if (p.Tipo == 1)
                return static_cast<int>(m.Muri.getMuroGlob(p.NumeroGlobale, piano, num).TipoMuraturaArmata);
            return static_cast<int>(m.SolaiPlatee.getMagliaGlob(p.NumeroGlobale, piano, num).TipoMuraturaArmata);
        } catch (const v::EMovra&) {
            return 0;
        }
    };
    if (SefInputRel) {
        const auto& s = *SefInputRel;
        const int nPia = std::min<int>(s.NumPiastre, static_cast<int>(s.Piastre.size()) - 1);
        // Two passes over the same list, walls and then slabs, so the types appear in that order
        // whatever the order of the plates.
        for (int kind : {1, 2})
            for (int i = 1; i <= nPia; ++i) {
                const auto& p = s.Piastre[static_cast<std::size_t>(i)];
                if (p.Tipo != kind)
                    continue;
                const int t = tipoDi(p);
                // The range test comes first because the number is then used as an index. A type
                // already printed is skipped, so many walls of the same type give one group of
                // rows.
                if (t < 1 || t > m.TipiMuraturaArmata.numTipi() || stampato[static_cast<std::size_t>(t)])
                    continue;
                const auto& tipo = m.TipiMuraturaArmata.get_tipo(t);
                if (tipo.Tipo != 5)
                    continue;
                stampato[static_cast<std::size_t>(t)] = true;
                for (int l = 1; l <= tipo.Get_Xlam_NumStrati(); ++l) {
                    // The row of the first layer carries name, number of layers and timber. The
                    // rows after it leave these five cells empty, so the group reads as one entry.
                    if (l == 1) {
                        std::string legno;
                        try {
                            legno = materiali.getNomeMateriale(vantor2::TTipoMateriale::Legno, tipo.Get_Xlam_Lam_NumMat(1));
                        } catch (const v::EMovra&) {
                            legno = "-";
                        }
                        // The panel types keep no lamella widths: the cells say so.
                        Celle({tipo.Nome, Format("%d", {tipo.Get_Xlam_NumStrati()}), legno, "-", "-"});
                    } else {
                        Celle({"", "", "", "", ""});
                    }
                    TestiCelle[5] = Format("Strato %d", {l});
                    // Printed in millimetres, as the panel types store it; the plates table
                    // divides the same figure by 10 to give centimetres.
                    TestiCelle[6] = Format("%f", {tipo.Get_Xlam_Lam_Spess(l)});
                    TestiCelle[7] = Format("%f", {tipo.Get_Xlam_Lam_Angolo(l)});
                    RigaTabellaBuffer(false);
                }
            }
    }
    ChiudiTabellaBuffer();
    RigaVuota(2);
}

void StampaColonneStratigrafiche(const TInputMovra& m, bool senzaIntestazione)
{
    // Lets the chapter be placed under a heading that the caller has already written.
    if (!senzaIntestazione)
        StampaIntestazione(2, " Elenco e caratteristiche delle colonne stratigrafiche.");
    const std::string S1 = v::Rtf_Fs, S0 = v::Rtf_Ft, P1 = v::Rtf_P1, P0 = v::Rtf_P0, B1 = v::Rtf_B1, B0 = v::Rtf_B0;
    const auto& strati = *m.ColonneStratigrafiche;
    // Storeys run from 0 to this number, held within the largest storey the model allows.
    const int nPiani = std::min<int>(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, nubrel::MaxPiani);
    // The column of a fixed line at a storey, or the plinths' default one.
    const int predefinita = checkdata::PreferenzeVerifiche().Plinti.StratiNs();
    auto colonna = [&](int f, int p) {
        // A plinth position without a soil column of its own, below 1, takes the one set in the
        // check preferences. That default may be unset too, so the callers still test the result
        // against the list.
        const int c = m.Plinti.getStrato(f, p);
        return c < 1 ? predefinita : c;
    };
    // A fixed line has a foundation at a storey if RilevaFondazioniFilo reports at least one of
    // its four kinds. Both tables use this test, so soil data appear only where something is
    // founded on them.
    auto fondazione = [&](int f, int p) {
        bool a = false, r = false, d = false, pl = false;
        RilevaFondazioniFilo(p, f, a, r, d, pl, m);
        return a || r || d || pl;
    };
    StampaRigaFormattata("Nell’ambito del progetto si è fatto uso delle seguenti colonne stratigrafiche:", false, 3);
    RigaVuota();
    StampaRigaRtfTabulata(B1 + "Caratteristiche delle colonne stratigrafiche:" + B0);
    RigaVuota();
    for (const char* l : {"Colonna\t\t: nome della colonna stratigrafica;",
                          "Filo\t\t: filo fisso al quale appartiene la colonna stratigrafica;",
                          "Impalcato\t: Impalcato al quale appartiene la colonna stratigrafica;", "Falda\t\t: Presenza della falda;",
                          "Prof. Falda\t: Profondità della falda (se è presente);",
                          "Spicc. Fond.\t: Quota dell’estradosso della fondazione rispetto al piano campagna;",
                          "No. Strati\t: Numero degli strati della colonna stratigrafica.",
                          "RQD \t\t: (Rock Quality Designation)grado di fratturazione dell’ammasso roccioso in [0-1]"})
        StampaRigaRtfTabulata(l);
    RigaVuota();
    Colonne({1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000});
    ApriTabellaBuffer(8);
    Celle({"Filo", "Colonna", "Impalcato", "Falda", "Prof. Falda [cm]", "Spicc. Fond. [cm]", "No. Strati", "RQD "});
    RigaTabellaBuffer(true);
    for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
        // The number of the fixed line is shown in its first row only; it is switched off after a
        // row is written, not after a storey is skipped.
        bool primo = true;
        for (int p = 0; p <= nPiani; ++p) {
            if (!fondazione(f, p))
                continue;
            const int nc = colonna(f, p);
            if (nc < 1 || nc > strati.numColonne()) {
                // A foundation without a soil column: said in its row.
                Celle({primo ? Format("%d", {f}) : std::string(), "non assegnata", NomePiano(m, p), "-", "-", "-", "-", "-"});
                RigaTabellaBuffer(false);
                primo = false;
                continue;
            }
            const auto& c = strati.getColonna(nc);
            // The depth of the water table is given only when there is one, and the rock quality
            // only when it is above 0. A dash stands for the missing figure.
            Celle({primo ? Format("%d", {f}) : std::string(), c.Nome, NomePiano(m, p), c.PresFalda ? "Presente" : "Non Presente",
                   c.PresFalda ? Format("%f", {c.ProfFalda}) : std::string("-"), Format("%f", {c.PosPianoPosa}),
                   Format("%d", {static_cast<int>(c.NumStrati)}), c.Rqd > 0 ? Format("%f", {c.Rqd}) : std::string("-")});
            RigaTabellaBuffer(false);
            primo = false;
        }
    }
    ChiudiTabellaBuffer();
    RigaVuota(2);
    StampaRigaRtfTabulata(B1 + "Caratteristiche degli strati appartenenti alle colonne stratigrafiche:" + B0);
    RigaVuota();
    for (const std::string& l :
         {std::string("Colonna\t\t: nome della colonna stratigrafica;"),
          std::string("Strato\t\t: nome dello strato appartenente la colonna stratigrafica;"),
          std::string("Spess.\t\t: Spessore dello strato;"), std::string("Peso\t\t: Peso dell’unità di volume dello strato;"),
          std::string("Peso eff.\t\t: Peso dell’unità di volume efficace dello strato;"),
          std::string("NSPT\t\t: Numero di colpi medio misurato nello strato;"),
          std::string("Qc\t\t: Resistenza alla punta media misurata nello strato;"),
          S1 + "f" + S0 + "\t\t\t: Angolo di attrito del terreno;", std::string("C\t\t\t: Coesione drenata del terreno;"),
          std::string("Cu\t\t: Coesione non drenata del terreno;"), std::string("E\t\t\t: Modulo elastico del terreno;"),
          std::string("G\t\t\t: Modulo di taglio del terreno;"), S1 + "n" + S0 + P1 + "t" + P0 + "\t\t\t: Coefficiente di Poisson;",
          "E" + P1 + "ed" + P0 + "\t\t: Modulo Edometrico;", std::string("OCR\t\t: Grado di sovraconsolidazione del terreno.")})
        StampaRigaRtfTabulata(l);
    RigaVuota();
    const int larghezze[15] = {900, 900, 750, 810, 810, 600, 830, 550, 830, 830, 830, 830, 550, 830, 550};
    for (int c = 0; c < 15; ++c)
        Colonna(c, larghezze[c], 1, c == 0);
    ApriTabellaBuffer(15);
    Celle({"Colonna", "Strato", "Spess. [cm]", "Peso [daN/m³]", "Peso eff. [daN/m³]", "NSPT", "Qc [daN/cm²]", S1 + "f" + S0 + " [°]",
           "C [daN/cm²]", "Cu [daN/cm²]", "E [daN/cm²]", "G [daN/cm²]", S1 + "n" + S0 + P1 + "t" + P0,
           "E" + P1 + "ed" + P0 + " [daN/cm²]", "OCR"});
    RigaTabellaBuffer(true, false, true);
    // One flag per column number, with the extra entry for numbering from 1. It lets a column
    // shared by many foundations list its layers once.
    std::vector<bool> stampata(static_cast<std::size_t>(vantor2::TDatiStrati::MaxColonne) + 1, false);
    using S = vantor2::TStrato;
    // The storey is the outer loop here, so columns are listed from the lowest storey up, whereas
    // the table above goes fixed line by fixed line.
    for (int p = 0; p <= nPiani; ++p)
        for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
            const int nc = colonna(f, p);
            // The index is checked before the flag is read, because the number can come from the
            // preferences and has not been tested yet.
            if (nc >= 0 && nc < static_cast<int>(stampata.size()) && stampata[static_cast<std::size_t>(nc)])
                continue;
            // Comes before the flag is set at the end of the loop, so a position without a
            // foundation does not mark the column as printed and a later one can still list it.
            if (nc < 1 || nc > strati.numColonne() || !fondazione(f, p))
                continue;
            const auto& c = strati.getColonna(nc);
            // The layers start at 1, and the stored count is capped at the largest number a column
            // can hold.
            for (int i = 1; i <= std::min<int>(c.NumStrati, vantor2::TColStrato::MaxStrati); ++i) {
                const auto& st = c.Strati[i];
                const auto val = [&](int k) { return static_cast<double>(st.Val[k]); };
                // Used in the table and in deriving the shear modulus: with E = 260, ν = 0.3 and
                // no value of its own, G is 260 / (2 · 1.3) = 100.
                const double nu = val(S::Poisson);
                // G and Qc as the user entered them, which the bearing and
                // settlement checks read; a stratum without its own G has
                // the one E and ν give. The effective weight is the
                // submerged one the user entered.
                const double g = val(S::ModuloTaglio) > 0 ? val(S::ModuloTaglio)
                                                           : val(S::ModuloElastico) / (2.0 * (1.0 + nu));
                // The column name appears on the first layer only. Blow count, tip resistance and
                // oedometric modulus are optional measurements and give a dash when they are
                // missing; the other figures are printed even when they are 0.
                Celle({i == 1 ? c.Nome : std::string(), st.Nome, Format("%1.1f", {val(S::Spessore)}),
                       Format("%1.1f", {val(S::PesoVolume)}), Format("%1.1f", {val(S::PesoVolumeSommerso)}),
                       val(S::Nspt) != 0 ? Format("%1.0f", {val(S::Nspt)}) : std::string("-"),
                       val(S::ResistenzaPunta) > 0 ? Format("%f", {val(S::ResistenzaPunta)}) : std::string("-"),
                       Format("%1.1f", {val(S::AngoloAttrito)}), Format("%f", {val(S::Coesione)}),
                       Format("%f", {val(S::CoesioneNonDrenata)}), Format("%f", {val(S::ModuloElastico)}), Format("%f", {g}),
                       Format("%f", {nu}), val(S::ModuloEdometrico) != 0 ? Format("%f", {val(S::ModuloEdometrico)}) : std::string("-"),
                       Format("%f", {val(S::OCR)})});
                RigaTabellaBuffer(false);
            }
            if (nc >= 0 && nc < static_cast<int>(stampata.size()))
                stampata[static_cast<std::size_t>(nc)] = true;
        }
    ChiudiTabellaBuffer();
    RigaVuota(2);
}

// States the ground load, the coefficients and the resulting roof load as their product. If the
// snow zone is not defined it writes one sentence instead and ends.
void StampaCaricoNeve(const TInputMovra& m)
{
    const nubrel::TNeve& n = m.Neve;
    StampaIntestazione(3, " Carico della Neve.");
    static const char* const zone[] = {"I - Alpina", "I - Mediterranea", "II", "III"};
    // The zone also indexes the four names above, so this test protects that reading as well.
    if (n.Zona < 0 || n.Zona > 3) {
        // Without a zone there is no ground load to state; a snow condition
        // then holds only what the user put on the elements.
        const auto& az = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
        bool condizione = false;
        // Action kind 5 is the snow condition. Its presence decides which sentence is written:
        // loads assigned by the user, or no snow load at all.
        for (int j = 1; j <= std::min<int>(az.NumAzioniUtente, nubrel::MaxAzioniUtente); ++j)
            condizione = condizione || az.Tipi[j] == 5;
        StampaRigaFormattata(condizione ? "Zona di carico neve non definita: i carichi della condizione di neve sono quelli "
                                          "assegnati dall’utente agli elementi."
                                        : "Zona di carico neve non definita: il carico della neve non è stato calcolato.",
                             false, 3);
        RigaVuota(2);
        return;
    }
    const double qsk = neve::CalcQsk_dm08(n.Zona, n.Quota);
    const double ce = neve::CoeffEsposizioneDM2008(n.Esposizione);
    // A thermal coefficient that is not set becomes 1 and so leaves the load unchanged.
    const double ct = n.CoeffTermico > 0 ? n.CoeffTermico : 1.0;
    // The shape coefficient is taken from the single slope Alfa1, and the load printed at the end
    // is the one for that slope.
    const double mu = neve::CoeffForma1(n.Alfa1);
    StampaRigaFormattata("Il carico provocato dalla neve sulle coperture è valutato con l’espressione:", false, 3);
    v::StampaAlign = 2;
    StampaRigaRtfTabulata("q" + v::Rtf_P1 + "s" + v::Rtf_P0 + " = " + v::Rtf_Fs + "m" + v::Rtf_Ft + v::Rtf_P1 + "i" +
                          v::Rtf_P0 + " · q" + v::Rtf_P1 + "sk" + v::Rtf_P0 + " · C" + v::Rtf_P1 + "E" + v::Rtf_P0 +
                          " · C" + v::Rtf_P1 + "t" + v::Rtf_P0);
    v::StampaAlign = 3;
    RigaVuota();
    StampaRigaFormattata(std::string("Zona\t\t\t\t\t: ") + zone[n.Zona], false, 3);
    StampaRigaFormattata(Format("Quota del sito\t\t\t\t: %1.0f m", {n.Quota}), false, 3);
    StampaRigaFormattata(Format("Periodo di ritorno\t\t\t\t: %d anni", {n.PeriodoRitorno}), false, 3);
    StampaRigaFormattata(Format("Valore caratteristico al suolo qsk\t\t: %f daN/m²", {qsk}), false, 3);
    StampaRigaFormattata(Format("Coefficiente di esposizione CE\t\t: %f", {ce}), false, 3);
    StampaRigaFormattata(Format("Coefficiente termico Ct\t\t\t: %f", {ct}), false, 3);
    StampaRigaFormattata(Format("Inclinazione della falda\t\t\t: %1.1f°", {n.Alfa1}), false, 3);
    StampaRigaFormattata(Format("Coefficiente di forma μ1\t\t\t: %f", {mu}), false, 3);
    // With a shape coefficient of 0.8, a ground load of 150 daN/m² and the other two factors equal
    // to 1, the line shows 120 daN/m².
    StampaRigaFormattata(Format("Carico neve sulla copertura qs\t\t: %f daN/m²", {mu * qsk * ce * ct}), false, 3);
    RigaVuota(2);
}

// ---------------------------------------------------------------------------
// Sections and geometry

void StampaTitoloGeometriaStruttura()
{
    StampaIntestazione(2, " Geometria Struttura.");
}

// The numbers listed here are the ones the "Fili" columns of the other chapters refer to. The
// lines are printed in the model's order, counted from 1, without leaving out unused ones, so
// numbers and rows agree.
void StampaFiliFissi(const TInputMovra& m)
{
    StampaIntestazione(3, " Fili Fissi.");
    for (const char* r : {"Numero\t: numerazione del filo fisso.", "Ascissa\t: coordinata X del filo fisso.",
                          "Ordinata\t: coordinata Y del filo fisso.", "Angolo\t: angolo del filo fisso (in gradi);",
                          "Tipo\t: tipo del filo fisso."})
        StampaRigaFormattata(r, false, 3);
    RigaVuota(2);
    Colonne({1000, 1000, 1000, 1000, 1000, 1000});
    ApriTabellaBuffer(6);
    Celle({"Numero", "Ascissa  [cm]", "Ordinata [cm]", "Quota    [cm]", "Angolo      [°]", "Tipo"});
    RigaTabellaBuffer(true);
    for (int n = 1; n <= m.FiliFissi.numFili(); ++n) {
        const nubrel::TFilo f = m.FiliFissi.getFilo(n);
        Celle({Format("%d", {n}), Format("%f", {f.X}), Format("%f", {f.Y}), Format("%f", {f.Z}), Format("%f", {f.Angolo}),
               Format("%d", {static_cast<int>(f.Tipo)})});
        RigaTabellaBuffer(false);
    }
    v::Rtf_ChiudiTabella();
    RigaVuota(2);
}

} // namespace report
