// The geotechnical closing of the foundation annex: the bearing-capacity
// factors the soil checks of the foundation beams and of the rafts used,
// and the global sliding and overturning of the building on its
// foundation plane (the ".Eq_Globale" file). Nothing is computed here: the
// figures are those the check records keep.
#include "report/annexes/URelazione_AllegatiFondazioni.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <system_error>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/UVerificaScorrimentoFond.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/annexes/URelazione_AllegatiFondazioni_Interno.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"

namespace report {

namespace fs = std::filesystem;

// The bytes are copied into a local image before decoding, so p may point anywhere inside a record
// buffer, with no alignment needed. It must have at least TRisPortanzaCompatta::Dimensione
// readable bytes behind it, because no length is passed or checked.
checks::TRisPortanzaCompatta FattoriPortanzaDaRecord(const uint8_t* p)
{
    vantor::TImmagineByte<checks::TRisPortanzaCompatta::Dimensione> img;
    std::memcpy(img.data(), p, checks::TRisPortanzaCompatta::Dimensione);
    return vantor2::DaImmagine<checks::TRisPortanzaCompatta>(img);
}

// EN 1997-1 Annex D (preference 9) keeps the same six factor families as
// Brinch Hansen (its depth factors 1): its run writes them into the record,
// so its tables are printed as Brinch Hansen's, not left out as those of the
// methods without factors (penetration tests, rock by Stagg-Zienkiewicz).
int TabellaFattoriPortanza(int metodo) { return metodo == 7 || metodo == 9 ? 4 : metodo + 1; }

namespace {

// The chapter's tables: at the table size, the first column bold.
constexpr TStileTabellaRel StilePtz{true};

// The letter g goes between the font codes Rtf_Fs and Rtf_Ft, so the text in dopo is back in the
// normal font. GammaPtz("e", "k") gives e, the symbol, then k. The result holds RTF codes, so its
// length is not the printed width.
std::string GammaPtz(const std::string& prima, const std::string& dopo = "")
{
    return prima + vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + dopo;
}

// A factor as printed: "-" for one not computed (0) or not asked.
std::string FormattaFattorePortanza(bool acceso, float v)
{
    // The test is on the exact stored value, not on the rounded one: 0.004 is printed as "0.00",
    // while a stored 0 becomes "-". NaN and infinity also become "-".
    if (!acceso || v == 0.0f || !std::isfinite(v))
        return "-";
    return FormatoRel("%.2f", static_cast<double>(v));
}

// One printed table of three factors. The titles in intest and the values returned by valori are
// matched by position alone (cohesion, surcharge, gamma term), so both must keep the same order.
// The lambdas capture nothing, which is what lets them convert to the plain function pointer.
struct TFamigliaPtz {
    const char* titolo;
    std::array<std::string, 3> intest;
    std::array<float, 3> (*valori)(const checks::TRisPortanzaCompatta&);
};

// TabelleFattoriPortanzaRel picks families by their index here: 0 and 1 for the basic ones, 2 for
// depth, 3 to 5 for base, ground and load inclination or shape as listed, 6 for the inertial
// effect. Moving or inserting an entry means changing those index tests too.
const std::array<TFamigliaPtz, 7>& FamiglieFattoriPtz()
{
    using R = checks::TRisPortanzaCompatta;
    // Built on the first call and then shared by reference, so the references taken to its entries
    // stay valid for the rest of the run.
    static const std::array<TFamigliaPtz, 7> f = {{
        {"Fattori di carico limite", {"Nc", "Nq", GammaPtz("N")},
         [](const R& r) { return std::array<float, 3>{r.Nc, r.Nq, r.Ng}; }},
        {"Fattori di forma", {"Sc", "Sq", GammaPtz("S")},
         [](const R& r) { return std::array<float, 3>{r.sc, r.sq, r.sg}; }},
        {"Fattori di profondità", {"Dc", "Dq", GammaPtz("D")},
         [](const R& r) { return std::array<float, 3>{r.dc, r.dq, r.dg}; }},
        {"Fattori di inclinazione del piano di posa", {"Bc", "Bq", GammaPtz("B")},
         [](const R& r) { return std::array<float, 3>{r.bc, r.bq, r.bg}; }},
        {"Fattori di inclinazione del piano campagna", {"Gc", "Gq", GammaPtz("G")},
         [](const R& r) { return std::array<float, 3>{r.gc, r.gq, r.gg}; }},
        {"Fattori di inclinazione dei carichi", {"Ic", "Iq", GammaPtz("I")},
         [](const R& r) { return std::array<float, 3>{r.ic, r.iq, r.ig}; }},
        {"Fattori di portanza dell’effetto inerziale (Paolucci Pecker)", {"Zc", "Zq", GammaPtz("Z")},
         [](const R& r) {
             const auto& e = r.DatiOut_EffettiCin;
             return std::array<float, 3>{e.Zc_in, e.Zq_in, e.Zgamm_in};
         }},
    }};
    return f;
}

// One factor table: the title over every column, the group headers (four
// groups), the column titles, a row per element.
void TabellaFattoriPtz(const std::string& titolo, const std::vector<std::pair<std::string, int>>& ident,
                       const std::vector<std::string>& titoli, int larghezza, const std::vector<TRigaFattoriRel>& righe,
                       const std::function<std::vector<std::string>(const TRigaFattoriRel&)>& valori)
{
    // The number of groups is read from the first row and sets the column count for the whole
    // table, so the rows of one call must agree on it. With three identification columns, three
    // titles and four groups, n = 3 + 3 * 4 = 15.
    const std::size_t ng = righe.empty() ? 1 : righe.front().gruppi.size();
    const int ni = static_cast<int>(ident.size());
    const int perGruppo = static_cast<int>(titoli.size());
    const int n = ni + perGruppo * static_cast<int>(ng);
    ImpostaCarattereTabelle();
    std::vector<int> larghezze;
    // The identification columns take their own widths and the factor columns share one. Beams
    // come to 800 + 700 + 700 and then 12 columns of 600, which makes 9400; rafts reach the same
    // total from 800 + 1400.
    for (int k = 0; k < n; ++k)
        larghezze.push_back(k < ni ? ident[static_cast<std::size_t>(k)].second : larghezza);
    TTabellaRigaRel tb(ColonneRel(larghezze), StilePtz);
    tb.Apri();
    // The merge flags are only ever set to true in this function, so the row is emptied before it
    // is filled again. Without this, the merges of the title or of the group headers could carry
    // over into the next row.
    auto vuota = [&] { tb.Svuota(); };
    vuota();
    tb[0] = titolo;
    // The flag on a cell joins it to the one on its right, so the last cell gets none. With 15
    // columns, cells 0 to 13 are flagged and the title spans the full width.
    for (int k = 0; k + 1 < n; ++k)
        tb.Unione(static_cast<std::size_t>(k)) = true;
    tb.Scrivi(true, true, true);
    if (ng == 4) {
        // "A1" over the first two groups, "A2" over the others; then the
        // long and short term of each.
        for (int riga = 0; riga < 2; ++riga) {
            vuota();
            // The identification columns become one blank cell to the left of the group headers;
            // their titles come in the row after these two.
            for (int k = 0; k + 1 < ni; ++k)
                tb.Unione(static_cast<std::size_t>(k)) = true;
            // With three identification columns and three factors, the first pass uses spans of 6
            // cells: "A1" starts at cell 3 and "A2" at cell 9. The second pass uses spans of 3,
            // with "Lt" and "Bt" at cells 3, 6, 9 and 12.
            const int largh = riga == 0 ? 2 * perGruppo : perGruppo;
            for (int g = 0; g < (riga == 0 ? 2 : 4); ++g) {
                const int da = ni + g * largh;
                tb[static_cast<std::size_t>(da)] =
                    riga == 0 ? (g == 0 ? "A1" : "A2") : (g % 2 == 0 ? "Lt" : "Bt");
                // The loop stops one cell short of the span's end. Flagging the last cell too
                // would join this group to the next one.
                for (int k = da; k < da + largh - 1; ++k)
                    tb.Unione(static_cast<std::size_t>(k)) = true;
            }
            tb.Scrivi(true, true, true);
        }
    }
    vuota();
    for (int k = 0; k < ni; ++k)
        tb[static_cast<std::size_t>(k)] = ident[static_cast<std::size_t>(k)].first;
    // The titles are repeated group by group, and the value callbacks must return their figures in
    // that same order: the factors of group 0, then those of group 1, and so on.
    for (std::size_t g = 0; g < ng; ++g)
        for (int k = 0; k < perGruppo; ++k)
            tb[static_cast<std::size_t>(ni + static_cast<int>(g) * perGruppo + k)] =
                titoli[static_cast<std::size_t>(k)];
    tb.Scrivi(true, false, true);
    for (const auto& r : righe) {
        vuota();
        // An id with fewer entries than the identification columns leaves the remaining cells
        // blank instead of reading past its end.
        for (int k = 0; k < ni; ++k)
            tb[static_cast<std::size_t>(k)] = k < static_cast<int>(r.id.size()) ? r.id[static_cast<std::size_t>(k)] : "";
        const auto v = valori(r);
        // The second condition drops figures beyond the last column, which would otherwise index
        // outside the row. A shorter list leaves its last cells blank.
        for (std::size_t k = 0; k < v.size() && ni + static_cast<int>(k) < n; ++k)
            tb[static_cast<std::size_t>(ni) + k] = v[k];
        // The fitting works on the text already in the cells, so it has to come after they are
        // filled and before the row is written.
        AdattaCelleAColonneFnd(tb, larghezze);
        tb.Scrivi(false);
    }
    tb.Chiudi();
}

} // namespace

// Calls f once for each foundation span that passes the filter, with its printed identification
// and its soil block: PortFond(0) for gruppo 0, PortFond(2) for other values. If the ".Campate"
// records are not valid, f is not called. The block is lent for the length of the call, since the
// record behind it is read anew at the next step; a callback must copy what it keeps.
void PercorriTraviFondazioneRel(
    const nubrel::TInputMovra& m, int gruppo,
    const std::function<void(std::vector<std::string> id, const checkdata::TCampataPortFondAx& b)>& f)
{
    if (StatoRecordVerifiche(m, ".Campate") != TStatoRecordVerifiche::Validi)
        return;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileCampate());
    const int64_t nr = checkdata::TCampata::FileSize();
    // A single record buffer serves the whole loop and is overwritten by each FileRead.
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t i = 0; i < nr; ++i) {
        c->FileRead(i);
        // A span is kept when it is of concrete, has a foundation section, is not flagged as
        // NervPlatea and lies on a storey chosen for printing.
        if (c->Mater != checkdata::MatCA || vantor2::FormaTipologia(c->Forma) != vantor2::TFormaTipologia::Fondazione || c->NervPlatea || !PianoStampato(c->Piano))
            continue;
        std::string aste;
        ElencoNumeriAste(c->Aste, m, aste);
        // The span number is its position in the file plus one, counted over the skipped records
        // too: if records 0 and 4 pass the filter, they are printed as 1 and 5. The three entries
        // follow the order of the columns Campata, Asta, Fili.
        f({FormatoRel("%d", static_cast<int>(i + 1)), aste, FormatoRel("%d-%d", c->Ni, c->Nf)},
          c->Mat_CA.PortFond(gruppo == 0 ? 0 : 2));
    }
}

// The raft counterpart of PercorriTraviFondazioneRel, with the same contract for f. It reads the
// file directly as fixed-size records and gives two identification entries, the raft number and
// its fixed lines.
void PercorriPlateeFondazioneRel(
    const nubrel::TInputMovra& m, int gruppo,
    const std::function<void(std::vector<std::string> id, const checkdata::TPLateaPortFondAx& b)>& f)
{
    // The record size is passed along with the extension because the loop below relies on it: it
    // steps through the file in blocks of exactly that many bytes.
    if (StatoFileRecordVerifiche(m, ".Platee", checkdata::TPLatea::Dimensione) != TStatoRecordVerifiche::Validi)
        return;
    CartellaRecordRelazione();
    std::ifstream in(NomeFileTmpRel + ".Platee", std::ios::binary);
    auto r = std::make_unique<checkdata::TPLatea>();
    const auto& s = m.SolaiPlatee;
    // The loop ends at the first read that does not fill a whole record, so a partial tail is not
    // decoded. The continue statements still pass through ++i, which keeps i equal to the record's
    // position in the file.
    for (int i = 1; in.read(reinterpret_cast<char*>(r->data()), checkdata::TPLatea::Dimensione); ++i) {
        if (r->Get<uint8_t>(checkdata::TPLatea::Mater) != checkdata::MatCA)
            continue;
        const int piano = r->Get<uint8_t>(checkdata::TPLatea::Piano);
        const int num = r->Get<int32_t>(checkdata::TPLatea::NumPla);
        if (!PianoStampato(piano))
            continue;
        // The dash stays when the record's storey or raft number does not exist in the model. The
        // storey is compared before numElementi is asked for it, and the raft number, counted from
        // 1, before its list is requested.
        std::string fili = "-";
        if (piano <= s.numPiani() && num >= 1 && num <= s.numElementi(piano))
            fili = s.getElencoFiliFissi(piano, num);
        // The group chooses the offset of the soil block inside the raw record: PortFondSlu for 0,
        // PortFondSld otherwise. The pointer refers to the shared buffer r, which the next read
        // overwrites.
        f({FormatoRel("%d", i), fili},
          checkdata::TPLateaPortFondAx(r->data() + (gruppo == 0 ? checkdata::TPLatea::PortFondSlu
                                                                : checkdata::TPLatea::PortFondSld)));
    }
}

// Prints the factor tables for rows of one group or of four. The value of tabella grows with the
// method's detail: 1 prints the first two families, 2 adds the depth factors, 3 and 4 add the next
// three. An empty list or a value outside 1 to 4 prints nothing, not even the closing blank line.
void TabelleFattoriPortanzaRel(int tabella, const std::vector<std::pair<std::string, int>>& ident,
                               const std::vector<TRigaFattoriRel>& righe)
{
    if (righe.empty() || tabella < 1 || tabella >= 5)
        return;
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    const bool inerziale = v.ConsideraEffettoInerzialeFondazione, cinematico = v.ConsideraEffettoCinematicoSottosuolo;
    // The layout is recognised from the number of groups in the first row. One group means
    // isolated footings, with wider columns and no A1/A2 header rows; this is why callers must
    // keep an empty group as a null pointer instead of leaving it out.
    const bool plinti = righe.front().gruppi.size() == 1;
    const int larghezza = plinti ? 1000 : 600;
    const auto& fam = FamiglieFattoriPtz();
    bool prima = true;
    // Puts the gap between two tables and nothing before the first. The kinematic table below uses
    // the same lambda, so the spacing stays right whichever families were printed before it.
    auto separa = [&] {
        if (!prima) {
            ImpostaCarattereTesto();
            RigaVuota(2);
        }
        prima = false;
    };
    for (std::size_t t = 0; t < fam.size(); ++t) {
        // With tabella 2 and the inertial effect on, beams and rafts get families 0, 1, 2 and 6,
        // while footings get 0, 1 and 2, because for them the inertial table also needs tabella 3
        // or more.
        const bool asked = t < 2 || (t == 2 && tabella >= 2) || (t >= 3 && t <= 5 && tabella >= 3) ||
                           (t == 6 && inerziale && (!plinti || tabella >= 3));
        if (!asked)
            continue;
        separa();
        const auto& f = fam[t];
        TabellaFattoriPtz(f.titolo, ident, {f.intest.begin(), f.intest.end()}, larghezza, righe,
                          [&](const TRigaFattoriRel& r) {
                              std::vector<std::string> c;
                              for (std::size_t g = 0; g < r.gruppi.size(); ++g) {
                                  const auto* p = r.gruppi[g];
                                  // A null group gives three zeros without touching the pointer.
                                  // The flag passed to the formatter below is then false, so its
                                  // cells show "-" and the row keeps its full number of columns.
                                  const auto x = p ? f.valori(*p) : std::array<float, 3>{};
                                  for (std::size_t k = 0; k < 3; ++k) {
                                      // The short-term groups of the inertial
                                      // factors: the cohesion term only.
                                      const bool solo = t == 6 && !plinti && g % 2 == 1 && k > 0;
                                      c.push_back(FormattaFattorePortanza(p != nullptr && !solo, x[k]));
                                  }
                              }
                              return c;
                          });
    }
    if (cinematico && (!plinti || tabella >= 3)) {
        separa();
        // Both choices have two titles, so the table keeps two columns per group even when the
        // inertial effect is off. The callback pushes two figures per group to match.
        const std::vector<std::string> titoli =
            inerziale ? std::vector<std::string>{GammaPtz("e", "k"), GammaPtz("e", "i")}
                      : std::vector<std::string>{GammaPtz("e"), "-"};
        TabellaFattoriPtz("Fattori di portanza dell’effetto cinematico (Maugeri-Cascone)", ident, titoli, larghezza,
                          righe, [&](const TRigaFattoriRel& r) {
                              std::vector<std::string> c;
                              for (std::size_t g = 0; g < r.gruppi.size(); ++g) {
                                  const auto* p = r.gruppi[g];
                                  // The kinematic factors belong to the drained
                                  // (long-term) groups.
                                  const bool acceso = p != nullptr && (plinti || g % 2 == 0);
                                  // The two branches of the conditional give a temporary copy, and
                                  // binding it to the const reference keeps it alive to the end of
                                  // this pass. For a null group it holds default values, which
                                  // acceso keeps out of the table.
                                  const auto& e = p ? p->DatiOut_EffettiCin : checks::TEff_Inerziale_Cinem_Out{};
                                  c.push_back(FormattaFattorePortanza(acceso, e.egamm_k_cin));
                                  c.push_back(FormattaFattorePortanza(acceso && (plinti || inerziale), e.egamm_i_cin));
                              }
                              return c;
                          });
    }
    ImpostaCarattereTesto();
    RigaVuota();
}

// ---------------------------------------------------------------------------
// Foundation beams and rafts.

namespace {

// Where the factors lie in one combination entry of a soil block: after the
// run flag, abscissa, width, depth, pressure, qlim and qd of a beam; after
// the run flag, depth, pressure, qlim and qd of a raft.
constexpr std::size_t DettaglioEntryTrave = 25, DettaglioEntryPlatea = 17;

// The soil factors of one beam span or raft, copied out of the record so that they outlive the
// reading loop. Where eseguito[g] is false, fattori[g] was not read from the record and must not
// be printed.
struct TElementoPtz {
    std::vector<std::string> id;
    std::array<bool, 4> eseguito{};
    std::array<checks::TRisPortanzaCompatta, 4> fattori{};   // in the printed order A1 Lt, A1 Bt, A2 Lt, A2 Bt
};

template <class Blocco>
void LeggiGruppiPtz(const Blocco& b, const std::array<int, 4>& ordine, std::size_t dettaglio, TElementoPtz& e)
{
    // Here g is the printed position and ordine[g] the entry's index in the record. For beams,
    // ordine is {0, 2, 1, 3}: printed position 1 (A1 Bt) reads entry 2 and position 2 (A2 Lt)
    // reads entry 1. For rafts the two orders coincide.
    for (std::size_t g = 0; g < 4; ++g) {
        const int i = ordine[g];
        e.eseguito[g] = b.EseguitoEntry(i);
        // The address is the start of the entry plus the bytes that come before the factors.
        // Passing the beam's offset with a raft block, or the reverse, would decode the wrong
        // bytes without an error.
        if (e.eseguito[g])
            e.fattori[g] = FattoriPortanzaDaRecord(b.data() + Blocco::Off(i) + dettaglio);
    }
}

// The rows hold pointers into the elements of v, not copies. The vector must therefore outlive the
// rows and must not be resized or reordered while they are in use.
std::vector<TRigaFattoriRel> RighePtz(const std::vector<TElementoPtz>& v)
{
    const bool bt = checkdata::PreferenzeVerifiche().Varie.Esegui_Verifica_Port_Bt;
    std::vector<TRigaFattoriRel> r;
    for (const auto& e : v) {
        TRigaFattoriRel x;
        x.id = e.id;
        // Four entries are pushed for each element whatever was run. With the short-term check off
        // in the preferences, a row becomes A1 Lt, null, A2 Lt, null, and its short-term columns
        // show "-".
        for (std::size_t g = 0; g < 4; ++g)
            x.gruppi.push_back(e.eseguito[g] && (g % 2 == 0 || bt) ? &e.fattori[g] : nullptr);
        r.push_back(std::move(x));
    }
    return r;
}

// True as soon as one group of one element was run. StampaFattoriPortanzaTraviPlatee uses it on a
// whole list and, through a one-element list, to filter single elements.
bool AlcunoEseguitoPtz(const std::vector<TElementoPtz>& v)
{
    for (const auto& e : v)
        for (bool b : e.eseguito)
            if (b)
                return true;
    return false;
}

// The foundation-beam spans with the soil block of the group; the record
// order A1 Lt, A2 Lt, A1 Bt, A2 Bt.
std::vector<TElementoPtz> TraviFondazionePtz(const nubrel::TInputMovra& m, int gruppo)
{
    std::vector<TElementoPtz> v;
    // The callback copies the factors out of b before it returns, because the walk reuses its
    // record buffer for the next span.
    PercorriTraviFondazioneRel(m, gruppo, [&](std::vector<std::string> id, const checkdata::TCampataPortFondAx& b) {
        TElementoPtz e;
        e.id = std::move(id);
        LeggiGruppiPtz(b, {0, 2, 1, 3}, DettaglioEntryTrave, e);
        v.push_back(std::move(e));
    });
    return v;
}

// The concrete rafts on soil, record order A1 Lt, A1 Bt, A2 Lt, A2 Bt.
std::vector<TElementoPtz> PlateePtz(const nubrel::TInputMovra& m, int gruppo)
{
    std::vector<TElementoPtz> v;
    PercorriPlateeFondazioneRel(m, gruppo, [&](std::vector<std::string> id, const checkdata::TPLateaPortFondAx& b) {
        TElementoPtz e;
        e.id = std::move(id);
        LeggiGruppiPtz(b, {0, 1, 2, 3}, DettaglioEntryPlatea, e);
        v.push_back(std::move(e));
    });
    return v;
}

void LegendaPtz(bool travi)
{
    ImpostaCarattereTesto();
    if (travi) {
        StampaRigaRtfTabulata("Campata\t: numero della campata di fondazione;");
        StampaRigaRtfTabulata("Asta\t\t: aste della campata;");
        StampaRigaRtfTabulata("Fili\t\t: fili fissi iniziale e finale della campata;");
    } else {
        StampaRigaRtfTabulata("Platea\t: numero della platea;");
        StampaRigaRtfTabulata("Fili\t\t: fili fissi ai quali appartiene la platea;");
    }
    StampaRigaRtfTabulata("A1, A2\t: combinazioni di verifica con i coefficienti parziali dei gruppi A1 e A2;");
    StampaRigaRtfTabulata("Lt, Bt\t: verifica a lungo termine (drenata) e a breve termine (non drenata);");
    StampaRigaRtfTabulata("-\t\t: fattore non calcolato o verifica non eseguita.");
    RigaVuota();
}

} // namespace

// Returns true only when the paragraph was printed. It gives false when the setting is off, when
// the method has no factor tables, or when no beam or raft has a soil check that was run.
bool StampaFattoriPortanzaTraviPlatee(const nubrel::TInputMovra& m)
{
    if (!ImpostazioniRelazione.StampaFattoriPortanza)
        return false;
    // Methods 0 to 3 give tables 1 to 4, and 7 and 9 give 4. Method 4 gives 5 and method 8 gives
    // 9, so both stop at the next test.
    const int tabella = TabellaFattoriPortanza(checkdata::PreferenzeVerifiche().Varie.Metodo_verifica_capacita_portante);
    if (tabella >= 5)
        return false;
    struct TBlocco {
        bool travi;
        int gruppo;
        std::vector<TElementoPtz> v;
    };
    // The blocks are gathered before anything is printed, so the numbered title is not written for
    // an empty paragraph. Their order is beams SLU-SLV, beams SLD, rafts SLU-SLV, rafts SLD,
    // without those that have no check run.
    std::vector<TBlocco> blocchi;
    for (bool travi : {true, false})
        for (int gruppo : {0, 1}) {
            auto v = travi ? TraviFondazionePtz(m, gruppo) : PlateePtz(m, gruppo);
            if (AlcunoEseguitoPtz(v)) {
                // Only the elements whose soil check ran in the group.
                std::erase_if(v, [](const TElementoPtz& e) { return !AlcunoEseguitoPtz({e}); });
                blocchi.push_back({travi, gruppo, std::move(v)});
            }
        }
    if (blocchi.empty())
        return false;
    StampaTitoloParagrafoNumerato(3, " Fattori di portanza delle fondazioni.");
    ImpostaCarattereTesto();
    StampaRigaFormattata("Si riportano i fattori di capacità portante che le verifiche del terreno delle travi di "
                         "fondazione e delle platee hanno adottato, per ogni combinazione di verifica.",
                         false, 3);
    for (const auto& b : blocchi) {
        RigaVuota();
        StampaRigaFormattata(std::string(b.travi ? "Fattori di portanza Travi di fondazione." : "Fattori di portanza Platee.") +
                                 (b.gruppo == 0 ? " SLU-SLV" : " SLD"),
                             true, 3);
        // StampaBold is print state shared with the rest of the report. It is cleared after the
        // heading so that the legend and the tables do not start in bold.
        vantor::StampaBold = false;
        RigaVuota();
        LegendaPtz(b.travi);
        // The number of columns must match the id lists built by the two Percorri functions: three
        // entries for beams, two for rafts. Both sets of widths add up to 2200, so the factor
        // columns start at the same place.
        const std::vector<std::pair<std::string, int>> ident =
            b.travi ? std::vector<std::pair<std::string, int>>{{"Campata", 800}, {"Asta", 700}, {"Fili", 700}}
                    : std::vector<std::pair<std::string, int>>{{"Platea", 800}, {"Fili", 1400}};
        // The rows point into b.v, which belongs to blocchi; that vector is no longer changed at
        // this stage, so the pointers hold for the whole call.
        TabelleFattoriPortanzaRel(tabella, ident, RighePtz(b.v));
    }
    RigaVuota();
    return true;
}

// ---------------------------------------------------------------------------
// Global sliding and overturning.

namespace {

// Indexed by the position of the row in the sliding and overturning records, so the order of these
// names must follow the order in which the records keep the four directions.
const char* const DirezioniEqu[4] = {"Sisma X+", "Sisma X-", "Sisma Y+", "Sisma Y-"};

std::string GammaPedicePtz(const std::string& pedice)
{
    return vantor::Rtf_Fs + "g" + vantor::Rtf_Ft + vantor::Rtf_P1 + pedice + vantor::Rtf_P0;
}
std::string DeltaPtz() { return vantor::Rtf_Fs + "d" + vantor::Rtf_Ft; }
std::string F2Ptz(double v)
{
    if (!std::isfinite(v))
        return "-";
    // Adding 0.0 turns a negative zero into a positive one, so it prints as "0.00" and not
    // "-0.00". Unlike the factor tables, a zero here is a real figure and is shown.
    return FormatoRel("%.2f", v + 0.0);
}
void CorsivoPtz(const std::string& t)
{
    StampaRigaRtfTabulata(vantor::Rtf_I1 + t + vantor::Rtf_I0);
    RigaVuota();
}
void TestoPtz(const std::string& t) { StampaRigaFormattata(t, false, 3); }

// A two-column table of data: header and rows, each figure fitted to its
// column as in the annex's other tables.
void TabellaDatiPtz(int l0, int l1, const std::array<std::string, 2>& intest,
                    const std::vector<std::array<std::string, 2>>& righe)
{
    ImpostaCarattereTabelle();
    const std::vector<int> larghezze{l0, l1};
    TTabellaRigaRel tb(ColonneRel(larghezze), StilePtz);
    tb.Apri();
    tb[0] = intest[0];
    tb[1] = intest[1];
    tb.Scrivi(true, false, true);
    for (const auto& r : righe) {
        // Both cells are overwritten on every pass, so the row does not need to be emptied in
        // between.
        tb[0] = r[0];
        tb[1] = r[1];
        AdattaCelleAColonneFnd(tb, larghezze);
        tb.Scrivi(false, false, true);
    }
    tb.Chiudi();
    RigaVuota();
}

void FattoriParzialiPtz(float g1, float g2, float q)
{
    CorsivoPtz("- Coefficienti parziali " + GammaPedicePtz("i") + " dei carichi verticali");
    TabellaDatiPtz(1000, 2000, {GammaPedicePtz("i"), "VALORE ASSUNTO " + GammaPedicePtz("i")},
                   {{GammaPedicePtz("G1"), F2Ptz(g1)}, {GammaPedicePtz("G2"), F2Ptz(g2)}, {GammaPedicePtz("Q"), F2Ptz(q)}});
}

// The check's own outcome (the factor against its limit at two decimals);
// a factor that is not a number is never a passed check.
bool PassaPtz(float s, uint8_t cod) { return std::isfinite(s) && cod == 0; }

// The columns of the sliding and overturning tables: the direction, then
// the figures.
std::vector<int> ColonneEquilibrioPtz(int n)
{
    // One wide column for the direction and 1000 for each figure: 10 columns make 10500 and 13
    // make 13500. The value of n must be at least 1, since the first width is written without a
    // check.
    std::vector<int> l(static_cast<std::size_t>(n), 1000);
    l[0] = 1500;
    return l;
}

void TabellaScorrimentoPtz(const checks::TVetdatiOut_scorrimento& d)
{
    ImpostaCarattereTabelle();
    TTabellaRigaRel tb(ColonneRel(ColonneEquilibrioPtz(10)), StilePtz);
    tb.Apri();
    const char* intest[10] = {"Direzione",   "Vd [KN]",     "Area Totale [m²]", "N [KN]", "Sp [KN]",
                              "Aderenza [daN/cm²]", "Attrito [°]", "Rd [KN]", "S", "Esito"};
    for (int k = 0; k < 10; ++k)
        tb[static_cast<std::size_t>(k)] = intest[k];
    tb.Scrivi(true);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto r = d[i];
        // The divisors bring the stored figures to the units in the titles: a force of 25000
        // prints as 250.00 KN and an area of 2500000 as 250.00 m². Adhesion, friction angle and S
        // are printed as stored. The ten entries must stay in the order of intest.
        const std::string c[10] = {DirezioniEqu[i],       F2Ptz(r.Vd / 100.0), F2Ptz(r.AreaTot / 10000.0),
                                   F2Ptz(r.N / 100.0),     F2Ptz(r.Sp / 100.0), F2Ptz(r.aderenza),
                                   F2Ptz(r.attrito),       F2Ptz(r.Rd / 100.0), F2Ptz(r.S),
                                   PassaPtz(r.S, r.cod) ? "V" : "NV"};
        for (int k = 0; k < 10; ++k)
            tb[static_cast<std::size_t>(k)] = c[k];
        AdattaCelleAColonneFnd(tb, ColonneEquilibrioPtz(10));
        tb.Scrivi(false);
    }
    tb.Chiudi();
    RigaVuota();
}

// The limit the check used, kept in the records (1.1 and 1.0 by default).
template <class V>
float LimitePtz(const V& d, float predefinito)
{
    // The first usable value among the rows is taken as the limit for the whole check. Limits of
    // 0, 0, 1.1, 1.1 give 1.1; NaN fails the comparison with 0 and infinity fails isfinite, so a
    // record with no usable limit falls back to the default.
    for (const auto& r : d)
        if (r.CoeffS > 0 && std::isfinite(r.CoeffS))
            return r.CoeffS;
    return predefinito;
}

// Prints the theory, the data and the result tables of the sliding check. The parameters and
// partial factors come from the current preferences, while the results and the limit come from the
// record e.
void StampaVerificaScorrimento(const checks::TDatiEquilibrioGlobale& e)
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    const bool breve = v.Scorrimento_Bt;
    const float limite = LimitePtz(e.scorrimentoLungo, 1.1f);
    CorsivoPtz("TEORIA DI CALCOLO");
    TestoPtz("La verifica allo scorrimento sul piano di posa delle fondazione della struttura in oggetto consiste "
             "nell’imporre l’equilibrio alla traslazione orizzontale tra tutte le forze instabilizzanti e resistenti "
             "che intervengono nel problema.");
    // Text that carries RTF codes or tabs goes through StampaRigaRtfTabulata; the plain paragraphs
    // go through TestoPtz.
    StampaRigaRtfTabulata("La verifica risulta soddisfatta se le azioni stabilizzanti garantiscono un margine di "
                          "sicurezza maggiore o uguale al coefficiente parziale " +
                          GammaPedicePtz("R") + FormatoRel(" pari ad %.1f.", static_cast<double>(limite)));
    TestoPtz("La verifica a scorrimento è stata effettuata sulla base delle azioni di calcolo agenti sulla struttura "
             "considerando il sisma agente rispettivamente lungo due direzioni ortogonali. Considerando inoltre i dati "
             "geometrici delle strutture di fondazione, i dati geologici ed i parametri geotecnici, seguendo le "
             "indicazioni della normativa di riferimento (punti 6.4.2.1 e 7.11.5.3.1 delle N.T.C.) si valutano le "
             "azioni resistenti allo scorrimento.");
    TestoPtz("Si definisce Vd la risultante delle forze agenti e Rd la risultante delle forze resistenti, entrambi "
             "agenti in direzione parallela al piano di posa. Il valore di calcolo di Rd è ottenuto dalla relazione:");
    RigaVuota();
    // StampaAlign is shared print state. The value 2 applies to the formula line alone and 3 is
    // put back straight after it; otherwise the paragraphs that follow would be laid out like the
    // formula.
    vantor::StampaAlign = 2;
    StampaRigaRtfTabulata("Rd = N · tan(" + DeltaPtz() + ") + Aderenza · Area di base + %Sp · Sp");
    vantor::StampaAlign = 3;
    RigaVuota();
    TestoPtz("dove:");
    StampaRigaRtfTabulata("\tN\t\t= risultante delle azioni normali al piano di posa;");
    StampaRigaRtfTabulata("\t" + DeltaPtz() +
                          "\t\t= angolo di attrito tra l’intradosso delle fondazioni ed il piano di posa delle stesse;");
    StampaRigaRtfTabulata("\tAderenza\t= adesione tra fondazione-terreno su tutta l’area di base;");
    StampaRigaRtfTabulata("\tArea di base\t= area di base di tutte le fondazioni superficiali;");
    // This text is a format string, so a printed percent sign is written twice, unlike in the
    // formula above, which is not formatted. The preference is a fraction: 0.5 prints as 50%.
    StampaRigaRtfTabulata(FormatoRel("\t%%Sp\t\t= percentuale di spinta passiva considerata pari a %1.0f%%;",
                                     static_cast<double>(v.Scorrimento_SpintaPass) * 100.0));
    StampaRigaRtfTabulata("\tSp\t\t= spinta passiva discorde al sisma considerato;");
    RigaVuota();
    TestoPtz("Dati:");
    RigaVuota();
    CorsivoPtz("- Parametri");
    TabellaDatiPtz(3000, 4000, {"PARAMETRO", "VALORE ASSUNTO PER IL PARAMETRO"},
                   {{"Angolo di attrito " + DeltaPtz() + " [°]", F2Ptz(v.Scorrimento_Delta)},
                    {"Adesione drenata Ad [daN/cm²]", F2Ptz(v.Scorrimento_AderDren)},
                    {"Adesione non drenata And [daN/cm²]", F2Ptz(v.Scorrimento_AderNoDren)}});
    FattoriParzialiPtz(v.Scorrimento_GammaG1, v.Scorrimento_GammaG2, v.Scorrimento_GammaQ);
    TestoPtz("Le verifiche vengono riassunte nelle successive tabelle");
    RigaVuota();
    CorsivoPtz("- VERIFICA A SCORRIMENTO");
    TabellaScorrimentoPtz(e.scorrimentoLungo);
    if (breve) {
        CorsivoPtz("- VERIFICA A SCORRIMENTO A BREVE TERMINE");
        TabellaScorrimentoPtz(e.scorrimentoBreve);
    } else
        RigaVuota();
}

void StampaVerificaRibaltamento(const checks::TDatiEquilibrioGlobale& e)
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    const float limite = LimitePtz(e.ribaltamento, 1.0f);
    CorsivoPtz("TEORIA DI CALCOLO");
    TestoPtz("La verifica a ribaltamento consiste nel valutare lo stato limite di equilibrio come corpo rigido della "
             "struttura determinando il margine di sicurezza alla rotazione intorno ad un punto esterno della "
             "struttura.");
    StampaRigaRtfTabulata("La verifica risulta soddisfatta se le azioni stabilizzanti rispetto a quelle ribaltanti "
                          "garantiscono un margine di sicurezza maggiore o uguale al coefficiente parziale " +
                          GammaPedicePtz("R") + FormatoRel(" pari ad %.1f", static_cast<double>(limite)) +
                          " dato dal rapporto tra (MStab/" + GammaPedicePtz("R") + ") e MRib.");
    TestoPtz("La verifica a ribaltamento è stata effettuata sulla base delle azioni di calcolo agenti sulla struttura "
             "considerando il sisma agente rispettivamente lungo due direzioni ortogonali, seguendo le indicazioni "
             "della normativa di riferimento (punto 2.6.1 delle N.T.C.).");
    TestoPtz("Il momento ribaltante totale Mrib è definito come:");
    RigaVuota();
    vantor::StampaAlign = 2;
    StampaRigaRtfTabulata("MRib = Vd · bra.Vd + Sa · bra.Sa");
    vantor::StampaAlign = 3;
    RigaVuota();
    TestoPtz("dove:");
    StampaRigaRtfTabulata("\tVd\t= risultante delle forze agenti sulla struttura in direzione parallela al piano di posa;");
    StampaRigaRtfTabulata("\tbra.Vd\t= braccio della risultante delle forze agenti sulla struttura in direzione "
                          "parallela al piano di posa;");
    StampaRigaRtfTabulata("\tSa\t= risultante delle spinte attive, di eventuali pareti contro terra ed ortogonali al "
                          "sisma agente;");
    StampaRigaRtfTabulata("\tbra.Sa\t= braccio risultante delle spinte attive, di eventuali pareti contro terra ed "
                          "ortogonali al sisma agente;");
    RigaVuota();
    TestoPtz("Il momento stabilizzante totale MStab è definito come:");
    RigaVuota();
    vantor::StampaAlign = 2;
    StampaRigaRtfTabulata("MStab = N · bra.N + %SpPass · Sp · bra.Sp");
    vantor::StampaAlign = 3;
    RigaVuota();
    TestoPtz("dove:");
    StampaRigaRtfTabulata("\tN\t= risultante delle forze agenti sulla struttura in direzione normale al piano di posa;");
    StampaRigaRtfTabulata("\tbra.N\t= braccio della risultante delle forze agenti sulla struttura in direzione normale "
                          "al piano di posa;");
    StampaRigaRtfTabulata(FormatoRel("\t%%SpPass\t= percentuale della spinta passiva considerata nei contributi delle "
                                     "azioni stabilizzanti pari a %1.0f%%;",
                                     static_cast<double>(v.Ribaltamento_SpintaPass) * 100.0));
    StampaRigaRtfTabulata("\tSp\t= risultante delle spinte passive, di eventuali pareti contro terra ed ortogonali al "
                          "sisma agente;");
    StampaRigaRtfTabulata("\tbra.Sp\t= braccio risultante delle spinte passive, di eventuali pareti contro terra ed "
                          "ortogonali al sisma agente;");
    RigaVuota();
    TestoPtz("Dati:");
    RigaVuota();
    FattoriParzialiPtz(v.Ribaltamento_GammaG1, v.Ribaltamento_GammaG2, v.Ribaltamento_GammaQ);
    CorsivoPtz("- Punti di rotazione");
    {
        // The inner block keeps this table's widths and row object apart from the tb of the
        // results table, and ends their life before that one is opened.
        ImpostaCarattereTabelle();
        const std::vector<int> larghezze{1500, 2000, 2100};
        TTabellaRigaRel tb(ColonneRel(larghezze), StilePtz);
        tb.Apri();
        tb.Celle({"Direzione", "Ascissa punto di rotazione [cm]", "Quota [cm]"});
        tb.Scrivi(true);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto r = e.ribaltamento[i];
            tb.Celle({DirezioniEqu[i], F2Ptz(r.p.x), F2Ptz(r.p.y)});
            AdattaCelleAColonneFnd(tb, larghezze);
            tb.Scrivi(false);
        }
        tb.Chiudi();
        RigaVuota();
    }
    TestoPtz("Le verifiche vengono riassunte nelle successive tabelle");
    RigaVuota();
    CorsivoPtz("- VERIFICA A RIBALTAMENTO");
    ImpostaCarattereTabelle();
    TTabellaRigaRel tb(ColonneRel(ColonneEquilibrioPtz(13)), StilePtz);
    tb.Apri();
    const char* intest[13] = {"Direzione",  "N [KN]",  "Bra.N [m]",  "Vd [KN]",    "Bra.Vd [m]",  "Sp [KN]", "Bra.Sp [m]",
                              "Sa [KN]",    "Bra.Sa [m]", "MRib [KNm]", "MStab [KNm]", "S",       "Esito"};
    for (int k = 0; k < 13; ++k)
        tb[static_cast<std::size_t>(k)] = intest[k];
    tb.Scrivi(true);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto r = e.ribaltamento[i];
        const double px = r.p.x, py = r.p.y;
        // Arms are distances from the rotation point, horizontal for N and vertical for Vd, Sp and
        // Sa. The absolute value gives a length whichever side of the point the force lies on:
        // PosN 850 with px 50 gives 8.00 m. Moments are divided by 10000, that is 100 for the
        // force and 100 for the length.
        const std::string c[13] = {DirezioniEqu[i],
                                   F2Ptz(r.N / 100.0),
                                   F2Ptz(std::abs(r.PosN - px) / 100.0),
                                   F2Ptz(r.Vd / 100.0),
                                   F2Ptz(std::abs(r.ZVd - py) / 100.0),
                                   F2Ptz(r.Sp / 100.0),
                                   F2Ptz(std::abs(r.ZSP - py) / 100.0),
                                   F2Ptz(r.Sa / 100.0),
                                   F2Ptz(std::abs(r.ZSA - py) / 100.0),
                                   F2Ptz(r.Mrib / 10000.0),
                                   F2Ptz(r.Mstab / 10000.0),
                                   F2Ptz(r.S),
                                   PassaPtz(r.S, r.cod) ? "V" : "NV"};
        for (int k = 0; k < 13; ++k)
            tb[static_cast<std::size_t>(k)] = c[k];
        AdattaCelleAColonneFnd(tb, ColonneEquilibrioPtz(13));
        tb.Scrivi(false);
    }
    tb.Chiudi();
    RigaVuota(2);
}

} // namespace

// An empty string means the results are readable; otherwise the text is the reason to print in
// their place. The output dati may be null and is written only on success, so on failure the
// caller's structure stays as it was.
std::string StatoEquilibrioGlobaleRel(const nubrel::TInputMovra& m, checks::TDatiEquilibrioGlobale* dati)
{
    const std::string elementi = "di equilibrio globale";
    const auto st = StatoFileRecordVerifiche(m, ".Eq_Globale", checks::TDatiEquilibrioGlobale::Dimensione);
    // Absent results get their own sentence, because the check was simply not run; the other
    // invalid states use the common message for check records.
    if (st == TStatoRecordVerifiche::Mancanti)
        return "Verifiche a scorrimento e a ribaltamento non eseguite: le verifiche non ne riportano i risultati.";
    if (st != TStatoRecordVerifiche::Validi)
        return MessaggioRecordVerifiche(st, elementi);
    CartellaRecordRelazione();
    checks::TDatiEquilibrioGlobale d;
    try {
        // A file that passed the size test can still fail while being read. The exception is
        // turned into the message for damaged records, so the report goes on without these tables.
        checks::LeggiFileEquilibrioGlobale(d, NomeFileTmpRel + ".Eq_Globale");
    } catch (const std::exception&) {
        return MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, elementi);
    }
    // Only layout version 1 is accepted; the fields of another version are not interpreted, and
    // the file is reported like a damaged one.
    if (d.versione != 1)
        return MessaggioRecordVerifiche(TStatoRecordVerifiche::Danneggiati, elementi);
    if (dati)
        *dati = d;
    return {};
}

// Updates the safety summary first and prints afterwards, so a call with SenzaStampa true still
// leaves the summary filled. With both checks off in the preferences it returns at once and leaves
// the summary untouched.
void StampaEquilibrioGlobaleFondazioni(const nubrel::TInputMovra& m, int id, bool SenzaStampa)
{
    const auto& v = checkdata::PreferenzeVerifiche().Varie;
    const bool scorr = v.Scorrimento_Esegui, rib = v.Ribaltamento_Esegui;
    if (!scorr && !rib)
        return;
    checks::TDatiEquilibrioGlobale d;
    const std::string motivo = StatoEquilibrioGlobaleRel(m, &d);
    // The factors of the rows as the tables print them; a run that cannot be
    // read leaves none, so the summary names the check instead of a 0.
    auto& e = RiepilogoSicurezzaFondazioni();
    // The summary is shared and outlives this call. Clearing it first keeps a silent pass followed
    // by a printing one from adding the same rows twice.
    e.Scorrimento = e.Ribaltamento = {};
    if (motivo.empty()) {
        if (scorr) {
            for (const auto& r : d.scorrimentoLungo)
                e.Scorrimento.Aggiungi(r.S);
            // The short-term rows count only when their table is printed too, so the summary
            // cannot name a factor that the reader does not find in the chapter.
            if (v.Scorrimento_Bt)
                for (const auto& r : d.scorrimentoBreve)
                    e.Scorrimento.Aggiungi(r.S);
        }
        if (rib)
            for (const auto& r : d.ribaltamento)
                e.Ribaltamento.Aggiungi(r.S);
    }
    if (SenzaStampa)
        return;
    if (scorr) {
        StampaTitoloParagrafoNumerato(3, " VERIFICA A SCORRIMENTO.");
        ImpostaCarattereTesto();
        RigaVuota();
        // The heading is written before this test, so an enabled check whose results cannot be
        // read still appears in the report, with the reason in place of its tables. The structure
        // d is used only when motivo is empty.
        if (!motivo.empty())
            ParagrafoNonVerificato(id, motivo);
        else
            StampaVerificaScorrimento(d);
    }
    if (rib) {
        StampaTitoloParagrafoNumerato(3, " EQU - VERIFICA A RIBALTAMENTO.");
        ImpostaCarattereTesto();
        RigaVuota();
        if (!motivo.empty())
            ParagrafoNonVerificato(id, motivo);
        else
            StampaVerificaRibaltamento(d);
    }
}

} // namespace report
