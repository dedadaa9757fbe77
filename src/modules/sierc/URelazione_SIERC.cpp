/*
 * Builds the lines of the regional SI-ERC file from the model, the calculation and the check
 * records. RaccogliSorgentiSierc gathers everything into one TSorgentiSierc, reading the saved
 * choices first because the later gatherers depend on them, and marks with the Ha... flags what
 * could be found. GeneraDatiSierc then checks the choices and runs the section writers in file
 * order; they read the gathered data without changing it. A writer appends its header and its
 * values through AccodaValoriSezione, and a source that is missing gives an empty section or
 * zeros, mostly with a warning. The values carry no names in the file, so their order and number
 * within a section are the format.
 */
#include "modules/sierc/URelazione_SIERC.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>

#include "modules/sierc/USceltaSierc.h"

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UDiametriSezione.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/bars/UFerriPilastrata.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/walls/UPileParetiCA.h"
#include "femprep/UPreparaDatiCalcolo_PuntoniTamp.h"
#include "modules/dorarca/UFileSismicaDorarCA.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_duttili.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_vincoliinterni.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Matematica.h"
#include "report/engine/UStatoRelazione.h"

namespace fs = std::filesystem;

namespace sierc {

namespace {

// Sections are numbered from 1 here, as in the file, and the header table from 0: number 6 reads
// entry 5. A number below 1 would wrap in the cast, so callers pass 1 to NumSezioniSierc.
const char* Intestazione(int numero) { return IntestazioniSezioniSierc[static_cast<std::size_t>(numero - 1)]; }

// A section that has no source: its header, "0" and a warning naming why.
void SezioneSenzaSorgente(int numero, const std::string& motivo, std::vector<std::string>& righe,
                          std::vector<std::string>& avvisi)
{
    // The header and an empty list are still written because the sections are told apart by their
    // order; leaving one out would move those after it.
    righe.push_back(Intestazione(numero));
    AccodaValoriSezione({}, righe);
    avvisi.push_back(std::string("Sezione \"") + Intestazione(numero) + "\" senza valori: " + motivo + ".");
}

std::string SiNo(bool v) { return v ? "si" : "no"; }

// Every storey's variation (from entry 1) below 25 %; a value that is not
// a number fails, as the test asks for a value below 25.
bool VariazioniSotto25(const std::vector<float>& v)
{
    // Entry 0 is skipped. A vector with one entry or none has nothing to compare and passes, so a
    // one-storey building answers "si". A variation of exactly 25 fails.
    for (std::size_t i = 1; i < v.size(); ++i)
        if (!(v[i] < 25.0f))
            return false;
    return true;
}

} // namespace

// The largest setback along x and along y over the recorded pairs. Both start from 0, so a record
// without setbacks, or with negative ones, gives 0. A pair may be empty or hold just the x value:
// {1.5, 0.2}, {} and {0.8} give 1.5 and 0.2.
std::pair<double, double> RientriMassimi(const checks::TdatiStruCA& r)
{
    double mx = 0, my = 0;
    for (const auto& coppia : r.RegAlt.Rientri) {
        if (!coppia.empty())
            mx = std::max(mx, static_cast<double>(coppia[0]));
        if (coppia.size() > 1)
            my = std::max(my, static_cast<double>(coppia[1]));
    }
    return {mx, my};
}

void ScriviSezioneDatiGenerali(const TSorgentiSierc& s, std::vector<std::string>& righe)
{
    std::vector<std::string> v{s.NomeProgetto, s.Normativa == 5 ? "0" : "1", "0", FmtB(false),
                               s.TipoIntervento != 0 ? "1" : "0"};
    for (int i = 0; i < 9; ++i)
        v.push_back(FmtB(false));
    // Use classes count from 1 and the file's items from 0. Classes 1, 2 and 3 become "0", "1" and
    // "2", and whatever is left falls to "3", so a value outside the range is written as the last
    // item.
    v.push_back(s.ClasseUso == 1 ? "0" : s.ClasseUso == 2 ? "1" : s.ClasseUso == 3 ? "2" : "3");
    v.push_back(s.Provincia);
    v.push_back(s.Comune);
    v.push_back(FmtF(s.Latitudine, 4));
    v.push_back(FmtF(s.Longitudine, 4));
    righe.push_back(Intestazione(1));
    AccodaValoriSezione(v, righe);
}

std::vector<TRigaSpettroSierc> SpettriElasticiSierc(const std::array<nubrel::TSpettroSito, 4>& spettri)
{
    // Index of each limit state, in the file's order SLO, SLD, SLV, SLC, in
    // the general data's order SLV, SLD, SLC, SLO.
    constexpr std::array<std::pair<const char*, int>, 4> stati = {{{"SLO", 3}, {"SLD", 1}, {"SLV", 0}, {"SLC", 2}}};
    // The result has eight rows, the four horizontal spectra and then the four vertical ones, each
    // group in the order SLO, SLD, SLV, SLC. ScriviSezioneInputSismico finds its rows by state
    // name and direction, not by position.
    std::vector<TRigaSpettroSierc> out;
    for (const bool verticale : {false, true})
        for (const auto& [nome, k] : stati) {
            // Elastic curves: whatever the model's analysis reduces its
            // spectra by, the regional file asks for the elastic ones.
            auto sp = spettri[static_cast<std::size_t>(k)];
            // sp is a copy, so setting both factors to 1 and dropping the design flag leaves the
            // caller's spectra as they were for other uses.
            sp.q = sp.qVert = 1;
            sp.DiProgetto = false;
            TRigaSpettroSierc r;
            r.Stato = nome;
            r.Verticale = verticale;
            for (int i = 0; i < PuntiSpettroSierc; ++i) {
                // The periods are evenly spaced with both ends included: i = 0 gives 0.03 s and
                // the last point 2.97 s. The division needs PuntiSpettroSierc to be at least 2.
                const double T = 0.03 + (2.97 - 0.03) * i / (PuntiSpettroSierc - 1);
                r.Periodi[static_cast<std::size_t>(i)] = T;
                // The ordinate is divided by the spectrum's own g and multiplied by 9.81, so it
                // comes out in m/s² whatever unit g has. With g = 981 an ordinate of 245.25
                // becomes 2.4525. A g that is not positive gives 0 instead of a division by zero.
                const double a = verticale ? sp.SaVert(T) : sp.Sa(T);
                // cm/s² to m/s² (the spectra come in the units of the model's gravity)
                r.Ordinate[static_cast<std::size_t>(i)] = sp.g > 0 ? a * 9.81 / sp.g : 0.0;
            }
            out.push_back(r);
        }
    return out;
}

void ScriviSezioneInputSismico(const TSorgentiSierc& s, std::vector<std::string>& righe,
                               std::vector<std::string>& avvisi)
{
    // These three switches decide which spectra the section holds. SLD and SLV are always in; SLO
    // needs use class 3 or higher, SLC needs isolators, and the vertical spectra follow the
    // vertical component for the states in use.
    const bool slo = s.ClasseUso >= 3, slc = s.Isolatori, vert = s.SismaVerticale;
    struct TUsato {
        const char* stato;
        bool orizzontale, verticale;
    };
    const std::array<TUsato, 4> usati = {{{"SLO", slo, vert && slo}, {"SLD", true, vert}, {"SLV", true, vert},
                                          {"SLC", slc, vert && slc}}};
    std::vector<std::string> v{FmtI(s.VitaNominale), "0", "0"};
    // F announces how many spectra follow and must agree with the rows built below, which use the
    // same flags. Use class 2 with the vertical component and no isolators has SLD and SLV in both
    // directions, so F is 4.
    int F = 0;
    for (const auto& u : usati) {
        v.push_back(FmtB(u.orizzontale));
        v.push_back(FmtB(u.verticale));
        F += (u.orizzontale ? 1 : 0) + (u.verticale ? 1 : 0);
    }
    v.push_back(FmtI(F));
    // The rows in the file's order: the horizontal spectra, then the vertical.
    std::vector<const TRigaSpettroSierc*> righeSpettri;
    bool mancante = false;
    for (const bool verticale : {false, true})
        for (const auto& u : usati) {
            if (!(verticale ? u.verticale : u.orizzontale))
                continue;
            // A used spectrum that was not gathered still takes its row, as a null pointer. Its
            // four descriptive texts are written and its points become zeros below, so the number
            // of values keeps agreeing with F, and one warning covers all the missing ones.
            const auto it = std::find_if(s.Spettri.begin(), s.Spettri.end(), [&](const TRigaSpettroSierc& r) {
                return r.Stato == u.stato && r.Verticale == verticale;
            });
            mancante = mancante || it == s.Spettri.end();
            righeSpettri.push_back(it != s.Spettri.end() ? &*it : nullptr);
            v.push_back(std::string("Spettro ") + u.stato);
            v.push_back(u.stato);
            v.push_back(verticale ? "Verticale" : "Orizzontale");
            v.push_back(FmtI(static_cast<int64_t>(static_cast<float>(s.Smorzamento))));
        }
    if (mancante)
        avvisi.push_back("Input sismico: spettri del sito non calcolati, ordinate a zero.");
    v.push_back("0");
    // The bearable peak acceleration is meant for an intervention on an existing building assessed
    // by a linear analysis. In the other cases a plain "0" is written without a warning; where it
    // was expected but not gathered, zero goes out with three decimals and the warning.
    const bool conCapacita = s.TipoIntervento != 0 && s.TipoAnalisi != 2;
    if (conCapacita && !s.HaCapacitaPGA)
        avvisi.push_back("Input sismico: accelerazione di picco sopportabile 0.000, manca la valutazione della PGA.");
    v.push_back(conCapacita ? FmtF(s.HaCapacitaPGA ? s.CapacitaPGA : 0.0, 3) : "0");
    v.push_back(FmtI(PuntiSpettroSierc));
    // Per spectrum all the periods come first and then all the ordinates, not pairs. With F
    // spectra the block holds 2 · F · PuntiSpettroSierc numbers, in the same order as the
    // descriptive rows above.
    for (const TRigaSpettroSierc* r : righeSpettri) {
        for (int i = 0; i < PuntiSpettroSierc; ++i)
            v.push_back(FmtF(r ? r->Periodi[static_cast<std::size_t>(i)] : 0.0, 3));
        for (int i = 0; i < PuntiSpettroSierc; ++i)
            v.push_back(FmtF(r ? r->Ordinate[static_cast<std::size_t>(i)] : 0.0, 3));
    }
    righe.push_back(Intestazione(2));
    AccodaValoriSezione(v, righe);
}

void ScriviSezioneCondizioniStratigrafiche(const TSorgentiSierc& s, std::vector<std::string>& righe)
{
    const auto& c = s.StratigrafiaSierc;
    // k is both the count written and the bound of the loop, so the number of strata announced is
    // the number listed. It is limited to the size of the strata table, and without a stratigraphy
    // it is 0 and the section ends after its eighth value.
    const int k = s.HaStratigrafia ? std::clamp<int>(c.NumStrati, 0, vantor2::TColStrato::MaxStrati) : 0;
    std::vector<std::string> v{"0", FmtF(s.Latitudine, 4), FmtF(s.Longitudine, 4), "0",
                               FmtF(s.ProfonditaFondazione), "0",
                               FmtI(static_cast<int>(s.CategoriaTopografica) - 1), FmtI(k)};
    double base = 0; // cm below ground, the running sum of the thicknesses
    for (int i = 1; i <= k; ++i) {
        const auto& st = c.Strati[i];
        using S = vantor2::TStrato;
        // The file wants the depth of each stratum's base, not its thickness, hence the running
        // sum. Thicknesses of 150 and 200 cm are written as 1.5 and 3.5 m. The sum has to be
        // updated before the stratum's own values are written.
        base += st.Val[S::Spessore];
        v.push_back(st.Nome);
        v.push_back(st.TestoDescrizione());
        v.push_back(FmtF(base / 100));
        v.push_back("0");
        v.push_back(FmtI(static_cast<int64_t>(st.Val[S::Nspt])));
        // The strata keep cu in daN/cm²; the page asks for kPa.
        v.push_back(FmtF(st.Val[S::CoesioneNonDrenata] * 100.0));
    }
    righe.push_back(Intestazione(3));
    AccodaValoriSezione(v, righe);
}

void ScriviSezioneGeomorfologia(const TSorgentiSierc& s, std::vector<std::string>& righe,
                                std::vector<std::string>& avvisi)
{
    const auto& c = s.StratigrafiaSierc;
    // The depth of the water table stays 0 in two cases, and only one is announced: without a
    // stratigraphy there is a warning, while a column that states no water table is a known answer
    // and passes silently. Otherwise the depth goes from cm to m.
    double falda = 0;
    if (!s.HaStratigrafia)
        avvisi.push_back("Geomorfologia: profondità della falda 0, nessuna stratigrafia sotto le fondazioni.");
    else if (c.PresFalda)
        falda = c.ProfFalda / 100.0;
    std::vector<std::string> v{FmtI(static_cast<int>(s.CategoriaSuolo) - 1), "0", "0", FmtB(false), FmtB(false), "0",
                               FmtB(false), "0", FmtF(falda), "0", "0"};
    righe.push_back(Intestazione(4));
    AccodaValoriSezione(v, righe);
}

// Makes each load total agree with the area or length it is spread on. The first test drops a
// total with nothing to spread it on, the second a measure that carries no load, so afterwards the
// two are both zero or both non-zero. A total of 500 over an area of 0 becomes 0 over 0.
// ScriviSezioneCarichi relies on it before dividing.
void TCarichiPianoSierc::RendiCoerente()
{
    for (auto [tot, misura] : {std::pair{&G1Tot, &G1Area}, std::pair{&G2Tot, &G2Area}, std::pair{&QkTot, &QkArea},
                               std::pair{&G1LinTot, &G1Lung}, std::pair{&G2LinTot, &G2Lung}}) {
        if (*misura == 0)
            *tot = 0;
        if (*tot == 0)
            *misura = 0;
    }
}

// Fills the three combination factors for a use category of the model and returns true. For a
// category outside 1 to 11 it returns false and leaves psi untouched, so the caller must look at
// the result before using the triple.
bool CoefficientiPsiCategoria(int categoria, TPsiSierc& psi)
{
    switch (categoria) {
    case 1: case 2: case 7: psi = {0.7, 0.5, 0.3}; return true;
    case 3: case 4: case 6: psi = {0.7, 0.7, 0.6}; return true;
    case 5: psi = {1.0, 0.9, 0.8}; return true;
    case 8: psi = {0.0, 0.0, 0.0}; return true;
    case 9: psi = {0.6, 0.2, 0.0}; return true;
    case 10: psi = {0.5, 0.2, 0.0}; return true;
    case 11: psi = {0.7, 0.5, 0.2}; return true;
    default: return false;
    }
}

// Picks one whole triple, the greatest by TPsiSierc's own comparison, and never mixes factors of
// different categories. Categories outside the table are skipped. The flag prima makes the first
// known triple enter without a comparison; if no category is known the result is a default
// TPsiSierc, which the caller has to tell apart by itself.
TPsiSierc TernaPsiMassima(const std::vector<int>& categorie)
{
    TPsiSierc massima;
    bool prima = true;
    for (const int c : categorie) {
        TPsiSierc t;
        if (!CoefficientiPsiCategoria(c, t))
            continue;
        if (prima || t > massima)
            massima = t;
        prima = false;
    }
    return massima;
}

std::string TestoEsitoBooleano(uint8_t v) { return v == 1 ? "true" : v == 0 ? "false" : "Errore"; }

// Appends five tables of nine values, a flag and eight coefficients, 45 values in all. In each
// table the first four coefficients have the storey's variable load as the leading action and the
// last four have the second one leading. The first and last tables are always flagged "true", the
// three between them follow the arguments.
void ScriviCoefficientiCombinazioni(const TPsiSierc& psi, bool rara, bool frequente, bool quasiPermanente,
                                    double gG1, double gG2, double gQ, std::vector<std::string>& valori)
{
    // The fixed 0.5, 0.2 and 0 of the second variable action are the ψ0,
    // ψ1 and ψ2 of snow.
    const auto tabella = [&](std::initializer_list<double> x) {
        for (const double c : x)
            valori.push_back(FmtF(c));
    };
    valori.push_back("true");
    // With gQ = 1.5 and ψ0 = 0.7 the accompanying terms are 0.5 · 1.5 = 0.75 in the first half and
    // 0.7 · 1.5 = 1.05 in the second, while the leading action keeps the full 1.5.
    tabella({gG1, gG2, gQ, 0.5 * gQ, gG1, gG2, psi.Psi0 * gQ, gQ});
    valori.push_back(TestoEsitoBooleano(rara ? 1 : 0));
    tabella({1, 1, 1, 0.5, 1, 1, psi.Psi0, 1});
    valori.push_back(TestoEsitoBooleano(frequente ? 1 : 0));
    tabella({1, 1, psi.Psi1, 0, 1, 1, psi.Psi2, 0.2});
    valori.push_back(TestoEsitoBooleano(quasiPermanente ? 1 : 0));
    tabella({1, 1, psi.Psi2, 0, 1, 1, psi.Psi2, 0});
    valori.push_back("true");
    tabella({1, 1, psi.Psi2, 0, 1, 1, psi.Psi2, 0});
}

namespace {

// The roof's snow in kN/m²: a load that rounds to 0.00 is none, and a value
// that is not a number is never filed.
double NeveSierc(double daNm2)
{
    // A load of 0.4 daN/m² is 0.004 kN/m², which rounds to no hundredths and gives 0. Negative
    // values fail the same test, and infinities and NaN fail the first one.
    const double kN = daNm2 / 100;
    return std::isfinite(kN) && std::round(kN * 100) > 0 ? kN : 0.0;
}

} // namespace

void ScriviSezioneCarichi(const TSorgentiSierc& s, std::vector<std::string>& righe, std::vector<std::string>& avvisi)
{
    if (s.CarichiPiani.empty())
        return SezioneSenzaSorgente(6, "manca il calcolo lineare", righe, avvisi);
    const int L = static_cast<int>(s.CarichiPiani.size()) - 1;
    // The saved number of basement storeys is kept between 0 and the top level, so r + 1 is a
    // valid start for the loop below. With r equal to L no storey is listed, and the combination
    // tables still follow.
    const int r = std::clamp(s.Dati.NumPianiInt, 0, L);
    std::vector<std::string> v{FmtI(L), FmtI(r)};
    // The totals are divided by 100 to go from daN to kN and then by their area or length: 50000
    // daN over 100 m² give 5 kN/m². A measure of 0 gives 0 and not an infinity.
    const auto quoziente = [](double tot, double misura) { return misura != 0 ? tot / 100 / misura : 0.0; };
    for (int k = r + 1; k <= L; ++k) {
        // A copy, because RendiCoerente changes the loads and s has to stay as it was gathered.
        auto c = s.CarichiPiani[static_cast<std::size_t>(k)];
        c.RendiCoerente();
        // Fourteen values per storey, numbered from 1 above the basement. The two fixed "0" stand
        // after the G1 and the G2 groups. The snow load goes to the top level alone, the others
        // get 0.
        for (const std::string& x :
             {FmtI(k - r), FmtF(quoziente(c.G1Tot, c.G1Area)), FmtF(c.G1Area), FmtF(quoziente(c.G1LinTot, c.G1Lung)),
              FmtF(c.G1Lung), std::string("0"), FmtF(quoziente(c.G2Tot, c.G2Area)), FmtF(c.G2Area),
              FmtF(quoziente(c.G2LinTot, c.G2Lung)), FmtF(c.G2Lung), std::string("0"),
              FmtF(quoziente(c.QkTot, c.QkArea)), FmtF(k == L ? NeveSierc(s.NeveCopertura) : 0.0),
              FmtF(c.QkArea)})
            v.push_back(x);
    }
    TPsiSierc psi = TernaPsiMassima(s.CategorieUso);
    // TernaPsiMassima cannot tell the caller that it found nothing: category 8 is a known one
    // whose factors are zero. The categories are therefore tried again here, and the warning
    // appears only when none is in the table.
    if (std::none_of(s.CategorieUso.begin(), s.CategorieUso.end(), [](int c) {
            TPsiSierc t;
            return CoefficientiPsiCategoria(c, t);
        }))
        avvisi.push_back("Carichi e combinazioni: nessuna categoria d'uso dei piani nella tabella dei coefficienti "
                         "di combinazione, coefficienti psi a zero.");
    ScriviCoefficientiCombinazioni(psi, s.CombRara, s.CombFrequente, s.CombQuasiPermanente, s.GammaG1, s.GammaG2,
                                   s.GammaQ, v);
    v.push_back(FmtB(s.CondizioniUtente));
    // The areas come from the floor meshes; the linear part from the
    // calculation's storey weights when there are any.
    if (s.HaPesiPiani)
        avvisi.push_back("Carichi e combinazioni: peso proprio di travi, pilastri, pareti e tamponature dai pesi "
                         "dei piani del calcolo, tutto come G1 al metro; aree di carico e carichi concentrati a "
                         "zero, da compilare nella finestra.");
    else
        avvisi.push_back("Carichi e combinazioni: carichi dei piani dai soli solai (peso proprio di travi, pilastri e "
                         "pareti, tamponature e aree di carico a zero), da compilare nella finestra.");
    righe.push_back(Intestazione(6));
    AccodaValoriSezione(v, righe);
}

void ScriviSezioneFondazioni(const TSorgentiSierc& s, std::vector<std::string>& righe)
{
    // With no foundation recognised the section holds the single value "no". Otherwise it has six:
    // "si", the kind and four more, whichever branch is taken.
    const bool qualcuna = s.FondTravi || s.FondPlatea || s.FondDirette || s.FondPali;
    std::vector<std::string> v{qualcuna ? "si" : "no"};
    const auto collegamenti = [&](const char* testo) {
        if (s.TraviCollegamento)
            v.insert(v.end(), {"true", testo, "da inserire", "da inserire"});
        else
            v.insert(v.end(), {"false", "0", "0", "0"});
    };
    // The order of the branches is the rule. Piles together with another kind are tested first,
    // since a later branch would report one kind and hide the mix. Without piles, beams win over
    // rafts and rafts over plinths: beams with plinths give kind "1".
    if (s.FondPali && (s.FondTravi || s.FondPlatea || s.FondDirette)) {
        v.push_back("4");
        collegamenti("numero plinti/pali");
    } else if (s.FondTravi) {
        v.insert(v.end(), {"1", "false", "0", "0", "0"});
    } else if (s.FondPlatea) {
        v.insert(v.end(), {"0", "false", "0", "0", "0"});
    } else if (s.FondDirette) {
        v.push_back("2");
        collegamenti("numero plinti");
    } else if (s.FondPali) {
        v.push_back("3");
        collegamenti("numero plinti/pali");
    }
    righe.push_back(Intestazione(7));
    AccodaValoriSezione(v, righe);
}

// Adds the floor meshes' loads to the calculation's levels, which pianoNodiSierc gives for each
// model storey and line. The result has one entry per level, with totals equal to load times plan
// area. Each load has its own area, because a mesh without that load does not widen the area it is
// later divided by.
std::vector<TCarichiPianoSierc> CarichiSolaiPerLivello(const nubrel::TInputMovra& modello,
                                                       const std::vector<std::vector<int>>& pianoNodiSierc,
                                                       int numLivelli)
{
    std::vector<TCarichiPianoSierc> out(static_cast<std::size_t>(std::max(0, numLivelli)));
    const auto& solai = modello.SolaiMaglie;
    // Turns a storey and a line of the model into a level of the calculation. Lines count from 1,
    // and -1 stands for a position the table does not hold, which the callers treat as no level.
    const auto livello = [&](int piano, int filo) {
        if (piano < 0 || static_cast<std::size_t>(piano) >= pianoNodiSierc.size())
            return -1;
        const auto& riga = pianoNodiSierc[static_cast<std::size_t>(piano)];
        return filo >= 1 && static_cast<std::size_t>(filo) < riga.size() ? riga[static_cast<std::size_t>(filo)] : -1;
    };
    for (int piano = 0; piano <= solai.numPiani(); ++piano)
        for (int n = 1; n <= solai.numElementi(piano); ++n) {
            const auto m = solai.getMaglia(n, piano);
            const int nv = std::min<int>(m.NumVertici, nubrel::TSol::MaxVertici);
            if (nv < 3)
                continue;
            // The plan area by the shoelace rule over its vertex nodes (m²).
            double a2 = 0;
            for (int i = 1; i <= nv; ++i) {
                const auto p = modello.GestioneNodi.getNodo(piano, m.Vertici[i]);
                // i % nv + 1 closes the polygon over indexes that start at 1: with four vertices,
                // 1 goes to 2 and 4 goes back to 1.
                const auto q = modello.GestioneNodi.getNodo(piano, m.Vertici[i % nv + 1]);
                a2 += static_cast<double>(p.X) * q.Y - static_cast<double>(q.X) * p.Y;
            }
            // The absolute value makes the result independent of the direction the vertices run
            // in. Coordinates in cm make a mesh of 400 by 500 cm give a2 = 400000, hence 400000 /
            // 2 / 10000 = 20 m².
            const double A = std::abs(a2) / 2 / 10000;
            // A mesh counts at every level one of its vertices lies at.
            std::vector<bool> contato(out.size(), false);
            for (int i = 1; i <= nv; ++i) {
                const int v = livello(piano, m.Vertici[i]);
                // The flags stop a mesh from being added once per vertex. Four vertices at levels
                // 2, 2, 2 and 3 add the full area and load once to level 2 and once to level 3;
                // the load is not split between them.
                if (v < 0 || static_cast<std::size_t>(v) >= out.size() || contato[static_cast<std::size_t>(v)])
                    continue;
                contato[static_cast<std::size_t>(v)] = true;
                auto& c = out[static_cast<std::size_t>(v)];
                c.G1Tot += m.G1 * A;
                c.G2Tot += m.G2 * A;
                c.QkTot += m.Q * A;
                if (m.G1 != 0)
                    c.G1Area += A;
                if (m.G2 != 0)
                    c.G2Area += A;
                if (m.Q != 0)
                    c.QkArea += A;
            }
        }
    return out;
}

double NeveDelLivello(const nubrel::TInputMovra& modello, const std::vector<std::vector<int>>& pianoNodiSierc,
                      int livello)
{
    const auto& az = modello.DatiGenModello.StrutturaDatiGenerali.Azioni;
    std::vector<int> neve;
    // Collects the positions of the user actions whose type is 5; their loads are the ones
    // examined below. Without such an action the answer is 0 and the model's meshes are not
    // walked.
    for (int a = 1; a <= std::min<int>(az.NumAzioniUtente, nubrel::MaxAzioniUtente); ++a)
        if (az.Tipi[a] == 5)
            neve.push_back(a);
    if (neve.empty())
        return 0;
    const auto livelloNodo = [&](int piano, int filo) {
        if (piano < 0 || static_cast<std::size_t>(piano) >= pianoNodiSierc.size())
            return -1;
        const auto& riga = pianoNodiSierc[static_cast<std::size_t>(piano)];
        return filo >= 1 && static_cast<std::size_t>(filo) < riga.size() ? riga[static_cast<std::size_t>(filo)] : -1;
    };
    double q = 0;
    // Keeps the largest single load and does not add loads up. Global and local vertical
    // components are summed before the absolute value, so the sign convention does not matter, and
    // a value that is not finite is ignored.
    const auto prendi = [&](const vantor::TArrayChk<nubrel::TCarDist, 1, nubrel::MaxAzioniUtente>& c) {
        for (const int a : neve) {
            const double v = std::fabs(static_cast<double>(c[a].QzGlob) + c[a].QzLoc);
            if (std::isfinite(v))
                q = std::max(q, v);
        }
    };
    const auto& solai = modello.SolaiMaglie;
    for (int piano = 0; piano <= solai.numPiani(); ++piano)
        for (int n = 1; n <= solai.numElementi(piano); ++n) {
            const auto m = solai.getMaglia(n, piano);
            const int nv = std::min<int>(m.NumVertici, nubrel::TSol::MaxVertici);
            bool qui = false;
            // A mesh belongs to the level as soon as one vertex lies on it, and the search stops
            // there. The distributed loads further down need both of their lines on the level, so
            // a load that climbs from one level to another is left out.
            for (int i = 1; i <= nv && !qui; ++i)
                qui = livelloNodo(piano, m.Vertici[i]) == livello;
            if (qui)
                prendi(m.CarUtente);
        }
    const auto& carichi = modello.Carichi;
    for (int piano = 0; piano <= carichi.numPiani(); ++piano)
        for (int n = 1; n <= carichi.numElementi(piano); ++n) {
            const auto c = carichi.getCarico(n, piano);
            if (livelloNodo(piano, c.Filo1) == livello && livelloNodo(piano, c.Filo2) == livello)
                prendi(c.CarUtente);
        }
    return q;
}

// Gives for each level the length in metres over which the self weight of its members is spread:
// beams of the level, columns that end at it and walls standing on its lines. PesiPianiNeiCarichi
// uses it as the length of the G1 load per metre.
std::vector<double> LunghezzePesiPropriPerLivello(const nubrel::TInputMovra& modello,
                                                  const std::vector<std::vector<int>>& pianoNodiSierc,
                                                  int numLivelli)
{
    std::vector<double> out(static_cast<std::size_t>(std::max(0, numLivelli)), 0.0);
    const auto livello = [&](int piano, int filo) {
        if (piano < 0 || static_cast<std::size_t>(piano) >= pianoNodiSierc.size())
            return -1;
        const auto& riga = pianoNodiSierc[static_cast<std::size_t>(piano)];
        return filo >= 1 && static_cast<std::size_t>(filo) < riga.size() ? riga[static_cast<std::size_t>(filo)] : -1;
    };
    const auto aggiungi = [&](int v, double l) {
        if (v >= 0 && static_cast<std::size_t>(v) < out.size())
            out[static_cast<std::size_t>(v)] += l;
    };
    const auto& aste = modello.GestioneAste;
    for (int p = 0; p <= aste.numPiani(); ++p)
        for (int n = 1; n <= aste.numElementi(p); ++n) {
            const auto a = aste.getAsta1(p, n);
            if (a.Sezione <= 0)
                continue;
            const auto i = modello.GestioneNodi.getNodo(a.Piano1, a.Filo1);
            const auto j = modello.GestioneNodi.getNodo(a.Piano2, a.Filo2);
            const double l = std::hypot(static_cast<double>(j.X) - i.X, static_cast<double>(j.Y) - i.Y,
                                        static_cast<double>(j.Z) - i.Z) / 100;
            const int vi = livello(a.Piano1, a.Filo1), vj = livello(a.Piano2, a.Filo2);
            if (vi < 0 || vj < 0)
                continue;
            // A horizontal member counts when both ends are on the same level. Another member
            // counts when its ends are one level apart, and goes to the upper one: ends at 2 and 3
            // add to level 3. A sloping beam between levels, or a column that passes two levels at
            // once, adds nothing.
            if (nubrel::AstaOrizzontale(a.TipoAsta)) {
                if (vi == vj)
                    aggiungi(vi, l);
            } else if (std::abs(vi - vj) == 1) {
                // Either end may be the upper one: the storey is its upper end's.
                aggiungi(std::max(vi, vj), l);
            }
        }
    const auto& muri = modello.Muri;
    for (int p = 0; p <= muri.numPiani(); ++p)
        for (int n = 1; n <= muri.numElementi(p); ++n) {
            const auto m = muri.getMuro(n, p);
            // A wall adds its plan length, and only when both its lines lie on the same known
            // level; checking vi first keeps two unknown lines, both -1, from passing as equal.
            const int vi = livello(p, m.Filo1);
            if (vi >= 0 && vi == livello(p, m.Filo2))
                aggiungi(vi, muri.getLunghezza(n, p) / 100.0);
        }
    return out;
}

// Splits the permanent weight of each level into what the floors explain and the rest, which
// becomes G1 per metre over the members' length. The floors' totals must already be in carichi. A
// weight of 80000 with floors of 30000 and 10000 leaves 40000. Where the length is 0,
// RendiCoerente later drops the total.
void PesiPianiNeiCarichi(std::vector<TCarichiPianoSierc>& carichi, const std::vector<double>& pesiPermanenti,
                         const std::vector<double>& lunghezze, std::vector<std::string>& avvisi)
{
    bool eccesso = false;
    for (std::size_t v = 0; v < carichi.size(); ++v) {
        auto& c = carichi[v];
        const double peso = v < pesiPermanenti.size() ? pesiPermanenti[v] : 0.0;
        const double resto = peso - c.G1Tot - c.G2Tot;
        c.G1LinTot = 0;
        c.G1Lung = v < lunghezze.size() ? lunghezze[v] : 0.0;
        c.G2LinTot = c.G2Lung = 0;
        // If the floors weigh more than the calculation's storey the remainder is negative and the
        // linear load stays 0. Level 0 does not raise the warning. A level missing from
        // pesiPermanenti counts as weight 0 and so can raise it.
        if (resto > 0)
            c.G1LinTot = resto;
        else if (v > 0 && resto < 0)
            eccesso = true;
    }
    if (eccesso)
        avvisi.push_back("Carichi e combinazioni: su un piano i carichi dei solai superano il peso permanente del "
                         "calcolo, G1 al metro a zero.");
}

std::vector<int> CategorieUsoPerLivello(const nubrel::TInputMovra& modello,
                                        const std::vector<std::vector<int>>& pianoNodiSierc, int numLivelli)
{
    const auto& dg = modello.DatiGenModello.StrutturaDatiGenerali;
    std::vector<int> categorie;
    int prossimo = 1;
    // Walks the model storeys from the bottom and looks for levels 1, 2 and so on, one at a time.
    // The first storey with a line on the wanted level lends it its use category, and then the
    // next level is sought from the following storey. numLivelli counts level 0, so a value of 4
    // looks for levels 1, 2 and 3.
    for (std::size_t p = 0; p < pianoNodiSierc.size() && prossimo < numLivelli; ++p) {
        const auto& riga = pianoNodiSierc[p];
        // Entry 0 of a row belongs to no line and is skipped; the min keeps the start of the
        // search inside a row that is empty.
        if (std::find(riga.begin() + std::min<std::size_t>(1, riga.size()), riga.end(), prossimo) == riga.end())
            continue;
        if (static_cast<int>(p) <= nubrel::MaxPiani)
            categorie.push_back(dg.Piani[static_cast<int>(p)].DestUso);
        ++prossimo;
    }
    // Repeated categories once, in the order they first come.
    std::vector<int> uniche;
    for (const int c : categorie)
        if (std::find(uniche.begin(), uniche.end(), c) == uniche.end())
            uniche.push_back(c);
    return uniche;
}

bool PresenzaTraviCollegamento(const nubrel::TInputMovra& modello)
{
    // A tie beam runs between two plinths of its own storey: a beam whose
    // start and end lines both carry one (not one beam's start and
    // another's end).
    const auto& aste = modello.GestioneAste;
    const auto plinto = [&](int filo, int piano) {
        return piano >= 0 && piano <= modello.Plinti.getNumPiani() && filo >= 1 &&
               modello.Plinti.esisteElemento(filo, piano);
    };
    for (int piano = 0; piano <= aste.numPiani(); ++piano)
        for (int n = 1; n <= aste.numElementi(piano); ++n) {
            const auto a = aste.getAsta1(piano, n);
            if (!nubrel::AstaOrizzontale(a.TipoAsta) || a.Piano1 != a.Piano2)
                continue;
            // Foundation beams are not tie beams, whether they are marked so or have the
            // foundation shape. The section index is tested first because the type table is read
            // with it; a beam whose index is outside the table is not excluded here.
            if (a.Sezione >= 1 && a.Sezione <= modello.EditorTipologie.numTipologie()) {
                const auto& sez = modello.EditorTipologie.Tipologia(a.Sezione);
                if (sez.Fondazione || vantor2::FormaTipologia(sez.Forma) == vantor2::TFormaTipologia::Fondazione)
                    continue;
            }
            if (plinto(a.Filo1, a.Piano1) && plinto(a.Filo2, a.Piano2))
                return true;
        }
    return false;
}

// Finds the deepest foundation and returns its depth in metres with the soil column below it. A
// maximum is kept for each family and the three are compared at the end. The default column serves
// candidates that name none; a column that does not exist counts with a laying plane at 0 and no
// strata, and is reported once.
TFondazioneSierc CercaFondazionePiuProfonda(const std::vector<TCandidatoFondazioneSierc>& candidati,
                                            const vantor2::TEditorStrati& strati, int colonnaPredefinita,
                                            std::vector<std::string>& avvisi)
{
    struct TMassimo {
        double profondita = 0;
        bool haStrati = false;
        vantor2::TColStrato strati;
    };
    // The array is indexed by the family's enum value, and the structured binding further down
    // names the entries beams, rafts, plinths, so that enum order has to stay.
    std::array<TMassimo, 3> massimi;
    bool colonnaMancante = false;
    for (const auto& c : candidati) {
        const int col = c.Colonna >= 1 ? c.Colonna : colonnaPredefinita;
        const bool esiste = col >= 1 && col <= strati.numColonne();
        colonnaMancante = colonnaMancante || !esiste;
        const double z = esiste ? strati.getColonna(col).PosPianoPosa : 0.0;
        auto& m = massimi[static_cast<std::size_t>(c.Famiglia)];
        // The depth is the foundation's height less the position of the laying plane: height 60
        // with the plane at -140 gives 200 cm. The comparison is strict and starts from 0, so the
        // first of equal candidates stays and a depth of 0 or less never brings strata along.
        const double p = c.Altezza - z;
        if (p > m.profondita) {
            m.profondita = p;
            m.haStrati = esiste;
            m.strati = esiste ? strati.getColonna(col) : vantor2::TColStrato{};
        }
    }
    if (colonnaMancante)
        avvisi.push_back(strati.numColonne() == 0
                             ? "Condizioni stratigrafiche: il modello non ha colonne stratigrafiche, nessuno strato."
                             : "Condizioni stratigrafiche: una fondazione rimanda a una colonna stratigrafica che non "
                               "esiste; per essa nessuno strato.");
    const auto& [travi, platee, plinti] = massimi;
    // On equal depths beams come before rafts and rafts before plinths, since both comparisons
    // accept equality for the earlier family. This decides which soil column is written.
    const TMassimo& m1 = travi.profondita >= platee.profondita ? travi : platee;
    const TMassimo& m2 = m1.profondita >= plinti.profondita ? m1 : plinti;
    TFondazioneSierc f;
    f.Profondita = m2.profondita / 100;
    f.HaStratigrafia = m2.haStrati;
    f.Stratigrafia = m2.strati;
    return f;
}

// Lists each concrete foundation with its height in cm and its soil column, from three places: the
// span records, the raft records and the model's plinths. Either record file may be absent, and
// then its family simply gives no candidates. Column 0 means that no column is named and lets the
// caller fall back on the default.
std::vector<TCandidatoFondazioneSierc> CandidatiFondazioneSierc(const nubrel::TInputMovra& modello)
{
    using F = TFamigliaFondazioneSierc;
    std::vector<TCandidatoFondazioneSierc> out;
    const auto strato = [&](int filo, int piano) {
        if (filo < 1 || piano < 0 || piano > modello.Plinti.getNumPiani())
            return 0;
        return modello.Plinti.getStrato(filo, piano);
    };
    if (fs::exists(checkdata::NomeFileLavoro(".Campate"))) {
        checkdata::TCampata::FileApri(false);
        // The record file is opened and closed through static methods, so no object closes it when
        // a read throws. The catch closes it and passes the error on; a normal end closes it
        // below.
        try {
            const int64_t n = checkdata::TCampata::FileSize();
            auto c = std::make_unique<checkdata::TCampata>();
            for (int64_t i = 0; i < n; ++i) {
                c->FileRead(i, true);
                if (c->Mater != checkdata::MatCA || c->Tipologia < 1 ||
                    c->Tipologia > modello.EditorTipologie.numTipologie())
                    continue;
                const auto& sez = modello.EditorTipologie.Tipologia(c->Tipologia);
                const bool travFond = vantor2::FormaTipologia(sez.Forma) == vantor2::TFormaTipologia::Fondazione;
                if (!travFond && !sez.Fondazione)
                    continue;
                // For the foundation shape the height is the sum of three parts; a beam of another
                // shape that is marked as foundation has its height in D[2].
                const double h = travFond ? sez.H[1] + sez.H[2] + sez.H[3] : sez.D[2];
                const int si = strato(c->Ni, c->Piano), sf = strato(c->Nf, c->Piano);
                // The column of the start line is used only when both ends name one. If either end
                // has none, 0 is stored and the default column applies.
                out.push_back({F::Trave, h, si >= 1 && sf >= 1 ? si : 0});
            }
        } catch (...) {
            checkdata::TCampata::FileChiudi();
            throw;
        }
        checkdata::TCampata::FileChiudi();
    }
    if (const auto nome = checkdata::NomeFileLavoro(".Platee"); fs::exists(nome)) {
        vantor::TFlussoFile f(nome, vantor::TFlussoFile::Modo::Leggi);
        // The file is a plain run of records of fixed size, so the count comes from its length and
        // an incomplete record at the end is not read. Each pass has to read its record before any
        // test, or the following ones would be read from the wrong place.
        const int64_t n = f.Dimensione() / static_cast<int64_t>(checkdata::TPLatea::Dimensione);
        auto p = std::make_unique<checkdata::TPLatea>();
        for (int64_t i = 0; i < n; ++i) {
            p->Leggi(f);
            const int piano = p->Get<uint8_t>(checkdata::TPLatea::Piano);
            const int num = p->Get<int32_t>(checkdata::TPLatea::NumPla);
            const double spess = p->Get<float>(checkdata::TPLatea::Spess);
            if (piano > modello.SolaiPlatee.numPiani() || num < 1 || num > modello.SolaiPlatee.numElementi(piano))
                continue;
            const auto maglia = modello.SolaiPlatee.getMaglia(num, piano);
            // A raft gives one candidate per vertex, all with the same thickness, because its
            // corners may stand on different soil columns.
            for (int v = 1; v <= std::min<int>(maglia.NumVertici, maglia.MaxVertici); ++v)
                out.push_back({F::Platea, spess, strato(maglia.Vertici[v], piano)});
        }
    }
    for (int piano = 0; piano <= modello.Plinti.getNumPiani(); ++piano)
        for (int filo = 1; filo <= modello.FiliFissi.numFili(); ++filo) {
            const int t = modello.Plinti.getPlinto(filo, piano).Tipo;
            if (t < 1 || t > modello.EditorTipologiePlinti.numTipi())
                continue;
            const auto& tipo = modello.EditorTipologiePlinti.getTipo(t);
            out.push_back({F::Plinto, tipo.H + tipo.AltezzaBicchiere, strato(filo, piano)});
        }
    return out;
}

void ScriviSezioneTipologia(const TSorgentiSierc& s, std::vector<std::string>& righe)
{
    // Item of "Tipologia delle pareti non strutturali": 1 where the engineer
    // sets the drift limit, 0 for the fixed limits (the codes of the damage
    // check's choice differ between the two design codes).
    const uint8_t l = s.ValoreLimiteSL;
    // For code 6 the values 2 and those above 4 are the engineer's own limit, for the other code 1
    // and those above 3. The value 4 therefore writes "0" under the first and "1" under the
    // second.
    const bool limiteUtente = s.Normativa == 6 ? (l == 2 || l > 4) : (l == 1 || l > 3);
    std::vector<std::string> v{"0", "0", "0", "0", limiteUtente ? "1" : "0", FmtB(false), FmtB(s.Isolatori),
                               FmtB(s.RegolareInPianta), FmtB(s.RegolareInAltezza), s.IsolatoriFP ? "4" : "0",
                               "0", "0", "0"};
    righe.push_back(Intestazione(5));
    AccodaValoriSezione(v, righe);
}

// Writes the analysis data: factors, periods, mass, base shears, storey displacements, modes and
// bending ratios. The number of values depends on the kind of analysis and on the limit states in
// use, so each branch has to write its full share even when the results are missing. A missing
// result goes out as zero, with a warning that tells the engineer to fill it in.
void ScriviSezioneIdentificazione(const TSorgentiSierc& s, std::vector<std::string>& righe,
                                  std::vector<std::string>& avvisi)
{
    if (s.Piani.empty())
        return SezioneSenzaSorgente(10, "manca il calcolo lineare", righe, avvisi);
    const int L = static_cast<int>(s.Piani.size()) - 1;
    const int r = std::max(0, s.Dati.NumPianiInt);
    const bool nonLineare = s.TipoAnalisi == 2;
    const bool valutazione = s.TipoIntervento != 0;
    // The modal part needs analysis type 1 with CentroModale at 0. For type 1 with another value
    // neither the periods nor the mode list are written from the modes: the periods are "0" and
    // the list is absent.
    const bool modale = s.TipoAnalisi == 1 && s.CentroModale == 0;
    std::vector<std::string> v{s.ClasseDuttilita == 1 ? "0" : "1",
                               s.TipoAnalisi == 0 ? "0" : s.TipoAnalisi == 1 ? "1" : "2"};
    if (nonLineare) {
        v.push_back(FmtF(0));
        v.push_back(FmtF(0));
    } else {
        if (valutazione)
            avvisi.push_back("Identificazione strutturale: coefficienti di struttura del modello, non quelli "
                             "della valutazione della PGA.");
        v.push_back(FmtF(s.qX));
        v.push_back(FmtF(s.qY));
    }
    v.push_back("1");
    const auto& nlX = s.Pushover[0];
    const auto& nlY = s.Pushover[1];
    // Both directions are needed. If one of the two pushover analyses is missing the other is not
    // used either, so the file never pairs a real value along x with a zero along y that looks
    // computed.
    const bool pushover = nonLineare && nlX.Presente && nlY.Presente;
    if (nonLineare && !pushover)
        avvisi.push_back("Identificazione strutturale: analisi pushover scelte non presenti tra i risultati del "
                         "calcolo, periodi, tagli alla base e spostamenti dei piani a zero, da compilare nella finestra.");
    if (modale && s.HaModi) {
        v.push_back(FmtF(s.PeriodoX, 3));
        v.push_back(FmtF(s.PeriodoY, 3));
    } else if (pushover) {
        v.push_back(FmtF(nlX.Periodo, 3));
        v.push_back(FmtF(nlY.Periodo, 3));
    } else {
        v.push_back("0");
        v.push_back("0");
    }
    double massa = 0;
    // Only the storeys above the basement count for the mass, the same range as the displacement
    // rows below.
    for (int k = r + 1; k <= L; ++k)
        massa += s.Piani[static_cast<std::size_t>(k)].Massa;
    // The filing asks tonnes, which the solver's daN·s²/cm already are.
    v.push_back(FmtF(massa));
    // The base shears (daN → kN) and the storeys' mean displacements
    // (cm → m): of the linear calculation, or of the two pushover analyses.
    if (!nonLineare && !s.HaTagliBase)
        avvisi.push_back("Identificazione strutturale: tagli alla base a zero (mancano le combinazioni sismiche "
                         "SLV scelte nel calcolo), da compilare nella finestra.");
    const bool tagli = !nonLineare && s.HaTagliBase;
    v.push_back(FmtF(tagli ? s.TaglioBaseX / 100 : pushover ? nlX.TaglioBase / 100 : 0.0));
    v.push_back(FmtF(tagli ? s.TaglioBaseY / 100 : pushover ? nlY.TaglioBase / 100 : 0.0));
    static const char* const nomiStati[4] = {"SLO", "SLD", "SLV", "SLC"};
    // The same states as in ScriviSezioneInputSismico: SLD and SLV always, SLO from use class 3,
    // SLC with isolators. A state not in use has no columns in the rows, while one in use without
    // results has zeros.
    const std::array<bool, 4> usati = {s.ClasseUso >= 3, true, true, s.Isolatori};
    std::array<bool, 4> presenti{};
    // A pushover's storey displacement of a state, along its own push: the
    // one it recorded on reaching the state, else the stand-in the push
    // assesses that state at (SpostamentoPianoPushoverSierc).
    std::array<std::array<bool, 3>, 4> origini{};
    // Asks for one displacement and notes where it came from, by state. The notes gathered while
    // presenti is being filled choose the warning afterwards, so that check has to run before the
    // messages.
    const auto spostamentoNL = [&](std::size_t d, int k, std::size_t st) -> std::optional<double> {
        TOrigineSpostamentoNL o{};
        const auto u = SpostamentoPianoPushoverSierc(s.Pushover[d], k, st, &o);
        if (u)
            origini[st][static_cast<std::size_t>(o)] = true;
        return u;
    };
    for (std::size_t k = 0; k < 4; ++k) {
        if (nonLineare) {
            presenti[k] = pushover;
            // A state counts as present when every listed storey has a value in both directions.
            // One gap ends the loop and sends the whole state to zero, so that a storey at 0 never
            // stands among real displacements.
            for (int l = r + 1; l <= L && presenti[k]; ++l)
                presenti[k] = spostamentoNL(0, l, k).has_value() && spostamentoNL(1, l, k).has_value();
            if (!usati[k] || !pushover)
                continue;
            const std::string stato = std::string("Identificazione strutturale: spostamenti dei piani per ") + nomiStati[k];
            if (!presenti[k])
                avvisi.push_back(stato + " a zero (le analisi pushover scelte non hanno registrato né questo stato "
                                         "limite né la fine della curva), da compilare nella finestra.");
            else if (origini[k][static_cast<std::size_t>(TOrigineSpostamentoNL::FineCurva)])
                avvisi.push_back(stato + " alla fine della curva di capacità (stato limite non raggiunto dalle analisi "
                                         "pushover scelte), da controllare nella finestra.");
            else if (origini[k][static_cast<std::size_t>(TOrigineSpostamentoNL::PuntoSLD)])
                avvisi.push_back(stato + " al punto di SLD della curva di capacità (la capacità allo SLO è valutata "
                                         "allo stesso punto).");
            continue;
        }
        // For the linear analysis a complete set has one entry per level, basement included.
        // RaccogliRisultatiIdentificazioneSierc stores a state's set only when it is finished, so
        // a state it skipped fails this comparison.
        presenti[k] = s.SpostamentiPiani[k].size() == s.Piani.size();
        if (usati[k] && !presenti[k])
            avvisi.push_back(std::string("Identificazione strutturale: spostamenti dei piani per ") + nomiStati[k] +
                             " a zero (mancano i risultati di questo stato limite), da compilare nella finestra.");
    }
    // A row is the storey's number and two displacements, x and y, for each state in use. With use
    // class 2 and no isolators those are SLD and SLV, so a row has 1 + 2 · 2 = 5 values.
    for (int k = r + 1; k <= L; ++k) {
        v.push_back(FmtI(k - r));
        for (std::size_t st = 0; st < 4; ++st) {
            if (!usati[st])
                continue;
            for (std::size_t d = 0; d < 2; ++d) {
                double u = 0;
                // The optional is dereferenced without a test because presenti[st] was set only
                // after a value had been found for each of these storeys in both directions.
                // Changing the range of one loop means changing the other.
                if (presenti[st])
                    u = nonLineare ? *spostamentoNL(d, k, st) : s.SpostamentiPiani[st][static_cast<std::size_t>(k)][d];
                v.push_back(FmtF(u / 100, 4));
            }
        }
    }
    // Compared at two decimals, as the page shows the eccentricity.
    const double e = std::round(s.EccentricitaAccidentale * 100) / 100;
    // An eccentricity of 4.996 rounds to 5.00 and is written as "1"; without the rounding it would
    // give "0" beside a page that shows 5.00.
    v.push_back(e < 5 ? "0" : e < 10 ? "1" : "2");
    v.push_back("4");
    if (modale && !s.HaModi) {
        // The page reads a mode count after the combination rule whenever
        // the analysis is modal: without the modes it is 0, never absent,
        // or the page would take Smax for the count.
        avvisi.push_back("Identificazione strutturale: modi di vibrare non calcolati, numero di modi 0.");
        v.push_back("0");
    } else if (modale) {
        v.push_back(FmtI(static_cast<int64_t>(s.Modi.size())));
        for (std::size_t i = 0; i < s.Modi.size(); ++i) {
            const auto& m = s.Modi[i];
            v.push_back(FmtI(static_cast<int64_t>(i + 1)));
            v.push_back(FmtF(m.Periodo));
            v.push_back(FmtF(m.Mx));
            v.push_back(FmtF(m.My));
            v.push_back(FmtF(m.Mz));
        }
    } else if (nonLineare) {
        // A pushover analysis puts four numbers where a modal one has its mode list: participation
        // along x and y, then the mass of the first mode along x and y. They are zeros when the
        // pair of analyses is not complete. A linear analysis that is not modal writes nothing
        // here.
        for (const double x : {nlX.Partecipazione, nlY.Partecipazione, nlX.MassaPrimoModo, nlY.MassaPrimoModo})
            v.push_back(FmtF(pushover ? x : 0.0));
    }
    // Without a concrete member checked in bending the ratios stay 0 for
    // the engineer, never the bounds the search starts from.
    if (s.HaRapportiFlessione) {
        v.push_back(FmtF(s.RapportoMax));
        v.push_back(FmtF(s.RapportoMin));
    } else {
        avvisi.push_back("Identificazione strutturale: rapporti Smax, Smin a zero (nessuna trave o pilastro in "
                         "cemento armato verificato a flessione), da compilare nella finestra.");
        v.push_back("0.00");
        v.push_back("0.00");
    }
    v.push_back("0");
    v.push_back("0");
    righe.push_back(Intestazione(10));
    AccodaValoriSezione(v, righe);
}

// Answers the regularity questions from the record of the structure's check. One outcome can
// answer several questions, so some entries are repeated and the section has seventeen values. The
// first thirteen are "si" or "no", the last four are indexes of list items.
void ScriviSezioneRegolarita(const TSorgentiSierc& s, std::vector<std::string>& righe,
                             std::vector<std::string>& avvisi)
{
    if (!s.HaStruCA)
        return SezioneSenzaSorgente(9, "manca il controllo di regolarità della struttura", righe, avvisi);
    const auto& pia = s.DatiStruCASierc.RegPia.Esito;
    const auto& alt = s.DatiStruCASierc.RegAlt;
    std::vector<std::string> v;
    for (int i = 0; i < 5; ++i)
        v.push_back(SiNo(pia[0]));
    v.push_back(SiNo(pia[1]));
    v.push_back(SiNo(pia[2]));
    v.push_back(SiNo(pia[2]));
    v.push_back(SiNo(pia[3]));
    v.push_back(SiNo(alt.Esito[0]));
    // The variations of mass and of stiffness along x and y are judged separately from the
    // recorded values, as the file has a question for each of them.
    v.push_back(SiNo(VariazioniSotto25(alt.VarMasse)));
    v.push_back(SiNo(VariazioniSotto25(alt.VarRigX)));
    v.push_back(SiNo(VariazioniSotto25(alt.VarRigY)));
    // Item indexes of the window's boxes: ("Si", "No", "Non sono in classe B")
    // and ("Si", "No", "Non sono presenti rientri").
    const std::string resistenza = s.ClasseDuttilita == 1 ? "2" : (alt.Esito[2] ? "0" : "1");
    v.push_back(resistenza);
    v.push_back(resistenza);
    const std::string rientri = alt.Esito[3] ? "0" : "1";
    v.push_back(rientri);
    v.push_back(rientri);
    righe.push_back(Intestazione(9));
    AccodaValoriSezione(v, righe);
}

// Writes the overall sizes, one row per storey above the basement, the floor spans and the list of
// concrete walls. The plan sizes at the head are the largest among the listed storeys, so they
// need a pass of their own before the rows.
void ScriviSezioneGeometria(const TSorgentiSierc& s, std::vector<std::string>& righe,
                            std::vector<std::string>& avvisi)
{
    if (s.Piani.empty())
        return SezioneSenzaSorgente(8, "manca il calcolo lineare", righe, avvisi);
    const int L = static_cast<int>(s.Piani.size()) - 1;
    const int r = std::max(0, s.Dati.NumPianiInt);
    auto piano = [&](int k) -> const TPianoSierc& { return s.Piani[static_cast<std::size_t>(k)]; };
    double lx = 0, ly = 0;
    for (int k = r + 1; k <= L; ++k) {
        lx = std::max(lx, piano(k).Lx);
        ly = std::max(ly, piano(k).Ly);
    }
    // Heights in the rows are measured from the mean height of level r, the last basement level or
    // the base. If r is beyond the top level there is no row to measure and 0 is used.
    const double z0 = r <= L ? piano(r).QuotaMedia : 0.0;
    const auto [rx, ry] = s.HaStruCA ? RientriMassimi(s.DatiStruCASierc) : std::pair<double, double>{0, 0};
    if (!s.HaStruCA)
        avvisi.push_back("Geometria: rientri massimi 0, manca il controllo di regolarità della struttura.");
    std::vector<std::string> v{FmtF(s.AltezzaEdificio), FmtF(lx), FmtF(rx), FmtF(ly), FmtF(ry)};
    // The last height starts as the building's height and is replaced by the mean height of the
    // top listed level. It is not reduced by z0, unlike the heights in the rows, and keeps the
    // building's height when no storey is listed.
    double ultimaQuota = s.AltezzaEdificio;
    for (int k = r + 1; k <= L; ++k) {
        const auto& p = piano(k);
        v.push_back(FmtI(k - r));
        v.push_back(FmtF(p.QuotaMedia - z0));
        v.push_back(FmtF(p.Lx));
        v.push_back(FmtF(p.Ly));
        v.push_back(FmtF(p.Massa)); // t, as the solver keeps it
        v.push_back(FmtF(p.KX));
        v.push_back(FmtF(p.KY));
        v.push_back(FmtF(p.KT / 10000));
        v.push_back(FmtF(p.CMx / 100));
        v.push_back(FmtF(p.CMy / 100));
        v.push_back(FmtF(p.CRx / 100));
        v.push_back(FmtF(p.CRy / 100));
        ultimaQuota = p.QuotaMedia;
    }
    if (!s.HaSolai)
        avvisi.push_back("Geometria: luce massima dei solai e degli sbalzi 0, mancano i dati dei solai.");
    v.push_back(FmtF(s.LuceMaxSolai / 100));
    v.push_back(FmtF(s.SbalzoMax / 100));
    for (int i = 0; i < 4; ++i)
        v.push_back(FmtB(false));
    v.push_back(FmtF(s.SpessoreGiunto / 100.0));
    v.push_back(FmtF(s.SpessoreGiunto / 100.0));
    if (!s.HaPareti)
        avvisi.push_back("Geometria: nessuna parete elencata, mancano le verifiche delle pareti.");
    // The count comes before the pairs and is written as 0 when there are none. The warning tells
    // apart the two reasons for an empty list: it appears when the wall checks are missing, not
    // when the checks hold no concrete wall.
    v.push_back(FmtI(static_cast<int64_t>(s.PareteCA.size())));
    for (const auto& [luce, h] : s.PareteCA) {
        v.push_back(FmtF(luce / 100.0));
        v.push_back(FmtF(h / 100.0));
    }
    v.push_back(FmtF(ultimaQuota));
    for (int i = 0; i < 3; ++i)
        v.push_back("0");
    righe.push_back(Intestazione(8));
    AccodaValoriSezione(v, righe);
}

// Takes the lowest design strength of concrete and the lowest yield strength of steel, for beams
// on one side and for columns with walls on the other. A group without picks is replaced by
// material 1, so the starting bounds never reach the file. As columns and walls share their
// minima, columns at 17 with no wall picked and material 1 at 14.17 give 14.17.
TMaterialiMinimiSierc MaterialiMinimiCA(const std::vector<TMaterialeCASierc>& travi,
                                        const std::vector<TMaterialeCASierc>& pilastri,
                                        const std::vector<TMaterialeCASierc>& pareti,
                                        const TMaterialeCASierc& materiale1)
{
    constexpr double grande = std::numeric_limits<float>::max();
    TMaterialiMinimiSierc m{grande, grande, grande, grande};
    const auto accumula = [](const std::vector<TMaterialeCASierc>& v, double& fcd, double& fyk) {
        for (const auto& x : v) {
            fcd = std::min(fcd, x.fcd);
            fyk = std::min(fyk, x.fyk);
        }
    };
    accumula(travi.empty() ? std::vector<TMaterialeCASierc>{materiale1} : travi, m.FcdTravi, m.FykTravi);
    accumula(pilastri.empty() ? std::vector<TMaterialeCASierc>{materiale1} : pilastri, m.FcdPilastriPareti,
             m.FykPilastriPareti);
    accumula(pareti.empty() ? std::vector<TMaterialeCASierc>{materiale1} : pareti, m.FcdPilastriPareti,
             m.FykPilastriPareti);
    return m;
}

void ScriviSezioneDatiStrutturaliCA(const TSorgentiSierc& s, std::vector<std::string>& righe,
                                    std::vector<std::string>& avvisi)
{
    if (!s.HaMaterialiCA)
        return SezioneSenzaSorgente(11, "mancano i materiali del modello", righe, avvisi);
    const auto& m = s.MaterialiCA;
    // Five strengths, then two texts for each beam position. The texts come from the list
    // ScriviSezioniTravi also uses, and that shared order is what ties each name to its values in
    // sections 12 to 15.
    std::vector<std::string> v{FmtF(m.FcdTravi), FmtF(m.FcdPilastriPareti), FmtB(false), FmtF(m.FykTravi),
                               FmtF(m.FykPilastriPareti)};
    // The beam page reads its positions' names after the five strengths.
    for (const auto& p : PosizioniTraviSierc(s)) {
        v.push_back(DescrizioneTipoElemSierc(p.Codice));
        v.push_back(DescrizioneDirezioneTrave(p.Codice));
    }
    righe.push_back(Intestazione(11));
    AccodaValoriSezione(v, righe);
}

// Looks among the picked spans of one kind for one that touches an end column and one that touches
// an interior column, and tells at which end of the span. Nothing found leaves -1. The loops do
// not stop at a match, so the last suitable pair wins. A span along x from a corner column to a
// central one serves as both: external at its start, internal at its end.
void CercaCampateTipologiaTrave(const std::vector<TTraveSierc>& campate, const std::vector<TPilastroSierc>& colonne,
                                uint8_t codice, int& esterna, int& interna, bool& inizioEsterna,
                                bool& inizioInterna)
{
    esterna = interna = -1;
    inizioEsterna = inizioInterna = false;
    using namespace checkdata;
    const bool lungoX = codice == TDatiSierc_TipoElem_PiaTraIntX || codice == TDatiSierc_TipoElem_PiaTraEstX ||
                        codice == TDatiSierc_TipoElem_CopTraIntX || codice == TDatiSierc_TipoElem_CopTraEstX;
    for (std::size_t i = 0; i < campate.size(); ++i) {
        const auto& t = campate[i];
        if (t.TipoElem != codice)
            continue;
        for (const auto& c : colonne) {
            // Columns are matched to the span by line number alone, at either end. A span whose
            // ends touch no picked column gives nothing, even if its kind is right.
            if (c.Filo != t.Ni && c.Filo != t.Nf)
                continue;
            const bool inizio = c.Filo == t.Ni;
            // Along x a beam ends on the columns of the faces along y and on
            // the corners; it runs on through the interior columns and those
            // of the faces along x. Along y the other way round.
            const uint8_t k = c.TipoElem;
            const bool diEstremita = k == TDatiSierc_TipoElem_PilAng ||
                                     k == (lungoX ? TDatiSierc_TipoElem_PilSuY : TDatiSierc_TipoElem_PilSuX);
            const bool interno = k == TDatiSierc_TipoElem_PilCen ||
                                 k == (lungoX ? TDatiSierc_TipoElem_PilSuX : TDatiSierc_TipoElem_PilSuY);
            if (diEstremita) {
                esterna = static_cast<int>(i);
                inizioEsterna = inizio;
            } else if (interno) {
                interna = static_cast<int>(i);
                inizioInterna = inizio;
            }
        }
    }
}

// Lists the beam positions that can be filled, in a fixed order of eight codes. A position is kept
// only with both an external and an internal span, since two blocks of data are written for each.
// The result depends on the gathered spans and columns alone, so the two writers that call it get
// the same list.
std::vector<TPosizioneTraveSierc> PosizioniTraviSierc(const TSorgentiSierc& s)
{
    std::vector<TPosizioneTraveSierc> r;
    using namespace checkdata;
    for (const uint8_t codice :
         {TDatiSierc_TipoElem_PiaTraIntX, TDatiSierc_TipoElem_PiaTraIntY, TDatiSierc_TipoElem_PiaTraEstX,
          TDatiSierc_TipoElem_PiaTraEstY, TDatiSierc_TipoElem_CopTraIntX, TDatiSierc_TipoElem_CopTraIntY,
          TDatiSierc_TipoElem_CopTraEstX, TDatiSierc_TipoElem_CopTraEstY}) {
        TPosizioneTraveSierc p;
        p.Codice = codice;
        CercaCampateTipologiaTrave(s.CampateSierc, s.ColonneSierc, codice, p.Esterna, p.Interna, p.InizioEsterna,
                                   p.InizioInterna);
        if (p.Esterna >= 0 && p.Interna >= 0)
            r.push_back(p);
    }
    return r;
}

// Appends one end of a span to the four lists that become sections 12 to 15: geometry and load,
// bars, stirrups, then moment and rotation. The four lists grow together, and a missing datum
// still adds its zero or empty text, so the n-th block of each list speaks of the same end.
void ScriviDatiCampataSierc(const TTraveSierc& t, bool inizio, std::array<std::vector<std::string>, 4>& liste)
{
    auto& [l2, l3, l4, l5] = liste;
    l2.push_back(FmtF(t.BSup));
    l2.push_back(FmtF(t.BInf));
    l2.push_back(FmtF(t.H));
    l2.push_back(FmtF(t.HAla));
    l2.push_back(FmtF(t.Cop));
    l2.push_back(FmtF(t.Luce / 100));
    // The critical zone of the chosen end: the first block at the start
    // where there are two or three, the third at the end (mm to cm).
    double zona = 0;
    // With block lengths of 900, 3000 and 900 mm either end gives 90 cm. Two blocks describe a
    // zone at the start alone, so the far end gets 0, and a single block has no zone at either
    // end.
    if (inizio && t.NumBlocchi >= 2)
        zona = t.Lunghezze[0] / 10;
    else if (!inizio && t.NumBlocchi == 3)
        zona = t.Lunghezze[2] / 10;
    l2.push_back(FmtF(zona));
    // daN/cm reads as kN/m.
    l2.push_back(FmtF(t.Carico));

    const auto& barre = t.Barre[inizio ? 0 : 1];
    std::string xy, d;
    // All the bars go into two texts, coordinates in one and diameters in the other, in the same
    // order. An end without bars adds two empty texts.
    for (const auto& b : barre) {
        xy += "@" + FmtF(b.x) + "@" + FmtF(b.y);
        d += "@" + FmtI(b.Diametro);
    }
    l3.push_back(xy);
    l3.push_back(d);

    // The stirrups of the chosen end: the first block or the last (mm to cm).
    const int blocco = inizio ? 1 : std::max(1, t.NumBlocchi);
    l4.push_back(FmtI(t.DiaStaffa));
    l4.push_back(FmtI(t.NumBracci));
    l4.push_back(FmtF(t.NumBlocchi >= 1 ? t.Passi[static_cast<std::size_t>(blocco - 1)] / 10 : 0.0));

    // daN·cm to kN·m.
    const std::size_t e = inizio ? 0 : 1;
    l5.push_back(FmtF(t.Momento[e] / 10000));
    l5.push_back(FmtF(t.Rotazione[e], 4));
}

void ScriviSezioniTravi(const TSorgentiSierc& s, std::vector<std::string>& righe, std::vector<std::string>& avvisi)
{
    // The sections depend on section 11, which names their positions. If that one has no values
    // because the materials are missing, these four are left empty too, for otherwise the values
    // would have no names.
    if (!s.HaCampate || !s.HaMaterialiCA) {
        const std::string motivo = !s.HaCampate ? "mancano le verifiche delle travi"
                                                : "manca la sezione dei dati strutturali che ne nomina le posizioni";
        for (int n = 12; n <= 15; ++n)
            SezioneSenzaSorgente(n, motivo, righe, avvisi);
        return;
    }
    std::array<std::vector<std::string>, 4> liste;
    const auto posizioni = PosizioniTraviSierc(s);
    for (const auto& p : posizioni) {
        // For each position the external end comes first and the internal one second. The indexes
        // are valid because PosizioniTraviSierc keeps positions with both spans found.
        ScriviDatiCampataSierc(s.CampateSierc[static_cast<std::size_t>(p.Esterna)], p.InizioEsterna, liste);
        ScriviDatiCampataSierc(s.CampateSierc[static_cast<std::size_t>(p.Interna)], p.InizioInterna, liste);
    }
    if (!posizioni.empty()) {
        bool risultati = true;
        for (const auto& p : posizioni)
            for (const int i : {p.Esterna, p.Interna}) {
                const auto& t = s.CampateSierc[static_cast<std::size_t>(i)];
                // One pass over the spans in use decides a single warning: it is enough that one
                // of them has no results or no load. Spans that were picked but belong to no
                // position do not count.
                risultati = risultati && t.HaRisultati && t.HaCarico;
            }
        if (!risultati)
            avvisi.push_back("Travi: carico distribuito, momenti e rotazioni dei nodi a zero dove manca il calcolo "
                             "lineare delle combinazioni scelte.");
    }
    else if (!s.Dati.VetCampate.empty())
        avvisi.push_back("Travi: nessuna posizione ha sia la campata d'estremità sia quella interna tra le campate "
                         "scelte (ciascuna deve toccare un pilastro scelto del tipo adatto); sezioni delle travi "
                         "vuote.");
    for (int n = 12; n <= 15; ++n) {
        righe.push_back(Intestazione(n));
        AccodaValoriSezione(liste[static_cast<std::size_t>(n - 12)], righe);
    }
}

// Appends one column to the five lists of sections 16 to 20: identity, geometry, bars, stirrups,
// forces and displacements. Rectangular and circular columns fill the same lists differently, in
// the stirrup list also with a different number of values, so the shape written in the first list
// tells how the others are read.
void ScriviDatiPilastroSierc(const TPilastroSierc& p, int piano, int tipoPrimoPiano,
                             std::array<std::vector<std::string>, 5>& liste)
{
    auto& [l1, l2, l3, l4, l5] = liste;
    l1.push_back(FmtI(piano + 1));
    l1.push_back(DescrizioneTipoElemSierc(p.TipoElem));
    l1.push_back(p.Rettangolare ? "Rettangolare" : "Circolare");

    const bool treBlocchi = p.NumBlocchi == 3;
    // Kinds count from 1 and the items from 0. A 0 means that the lowest listed storey has no
    // column of this kind, and it is written as the first item.
    l2.push_back(FmtI(tipoPrimoPiano > 0 ? tipoPrimoPiano - 1 : 0));
    l2.push_back(FmtI(static_cast<int>(p.TipoElem) - 1));
    if (p.Rettangolare) {
        l2.push_back(FmtF(p.B));
        l2.push_back(FmtF(p.H));
    } else {
        // The confined core ends at the stirrups' inner face (diameter mm).
        l2.push_back(FmtF(2 * p.B));
        l2.push_back(FmtF(2 * p.B - 2 * p.Cop - 0.2 * p.DiaStaffa));
    }
    // The critical zone is the third block's length (mm to cm).
    l2.push_back(FmtF(treBlocchi ? p.Lunghezze[2] / 10 : 0.0));

    if (p.Rettangolare) {
        std::string xy, d;
        for (const auto& b : p.Barre) {
            xy += "@" + FmtF(b.x) + "@" + FmtF(b.y);
            d += "@" + FmtI(b.Diametro);
        }
        l3.push_back(xy);
        l3.push_back(d);
    } else {
        // A ring: its count and the diameter its bars share.
        const int dia = p.Barre.size() > 1 ? p.Barre[1].Diametro : p.Barre.empty() ? 0 : p.Barre[0].Diametro;
        l3.push_back("@" + FmtI(static_cast<int64_t>(p.Barre.size())));
        l3.push_back("@" + FmtI(dia));
    }

    // Spacings mm to cm: the middle block where there are two or three, the
    // foot's third block as the critical zone's.
    const double passoZ = p.Passi[p.NumBlocchi <= 1 ? 0 : 1] / 10;
    const double passo3 = treBlocchi ? p.Passi[2] / 10 : 0.0;
    l4.push_back(FmtI(p.DiaStaffa));
    // The order differs between the shapes: rectangular columns write two numbers of legs and then
    // middle, critical and joint spacing, circular ones no legs and critical, joint and middle
    // spacing.
    if (p.Rettangolare) {
        l4.push_back(FmtI(p.NumBracci));
        l4.push_back(FmtI(p.NumBracciY));
        l4.push_back(FmtF(passoZ));
        l4.push_back(FmtF(passo3));
        l4.push_back(TestoPassoStaffeNodoSierc(p));
    } else {
        l4.push_back(FmtF(passo3));
        l4.push_back(TestoPassoStaffeNodoSierc(p));
        l4.push_back(FmtF(passoZ));
    }

    // The first block's shears (N to kN), the one along x first.
    l5.push_back(FmtF((p.PrimoTaglioLungoX ? p.V2 : p.V1) / 1000));
    l5.push_back(FmtF((p.PrimoTaglioLungoX ? p.V1 : p.V2) / 1000));
    // daN·cm to kN·m; the compression positive, daN to kN.
    l5.push_back(FmtF(p.My / 10000));
    l5.push_back(FmtF(p.Mz / 10000));
    // The sign is turned only for a force that is not zero, because turning zero would give a
    // negative zero and could print a minus sign. A force of -25000 daN is written as 250 kN.
    l5.push_back(FmtF(p.N != 0 ? -p.N / 100 : 0.0));
    for (const double u : {p.UxSeconda, p.UxPrima, p.UySeconda, p.UyPrima})
        l5.push_back(FmtF(u));
}

// The joint's stirrup spacing as text: the designed one when it exists and is positive, otherwise
// the spacing of the column's last block, from mm to cm. With three blocks and 100 mm in the third
// the text stands for 10 cm. When neither is available the text is empty, not zero.
std::string TestoPassoStaffeNodoSierc(const TPilastroSierc& p)
{
    if (p.PassoNodo && *p.PassoNodo > 0)
        return FmtF(*p.PassoNodo);
    const int n = std::clamp(p.NumBlocchi, 0, 3);
    if (n >= 1 && p.Passi[static_cast<std::size_t>(n - 1)] > 0)
        return FmtF(p.Passi[static_cast<std::size_t>(n - 1)] / 10);
    return {};
}

void ScriviSezioniPilastri(const TSorgentiSierc& s, std::vector<std::string>& righe,
                           std::vector<std::string>& avvisi)
{
    if (!s.HaColonne) {
        for (int n = 16; n <= 20; ++n)
            SezioneSenzaSorgente(n, "mancano le verifiche dei pilastri", righe, avvisi);
        return;
    }
    std::array<std::vector<std::string>, 5> liste;
    int senzaRisultati = 0;
    // A slot holds an index into ColonneSierc, or -1 when it is empty. The function turns an empty
    // or invalid slot into a null pointer, so the loops below have one test to make.
    const auto colonna = [&](int i) -> const TPilastroSierc* {
        const auto k = static_cast<std::size_t>(i);
        return i >= 0 && k < s.ColonneSierc.size() ? &s.ColonneSierc[k] : nullptr;
    };
    for (std::size_t r = 0; r < s.SlotPilastri.size(); ++r)
        for (std::size_t k = 1; k < 5; ++k) {
            const TPilastroSierc* p = colonna(s.SlotPilastri[r][k]);
            if (p == nullptr)
                continue;
            const TPilastroSierc* primo = colonna(s.SlotPilastri[0][k]);
            ScriviDatiPilastroSierc(*p, static_cast<int>(r), primo != nullptr ? primo->TipoElem : 0, liste);
            senzaRisultati += p->HaRisultati ? 0 : 1;
        }
    if (senzaRisultati > 0)
        avvisi.push_back("Pilastri: momenti My, Mz, sforzo normale e spostamenti dei nodi a zero dove manca il "
                         "calcolo lineare delle combinazioni scelte.");
    for (int n = 16; n <= 20; ++n) {
        righe.push_back(Intestazione(n));
        AccodaValoriSezione(liste[static_cast<std::size_t>(n - 16)], righe);
    }
}

// The file places each bar from the lower-left corner of the section's
// outline, whatever origin the record's section was drawn from.
static std::vector<TPilastroSierc::TBarra> BarreDalVerticeInferiore(const checkdata::TBarreSezioneConContorno& b)
{
    // Starts above any coordinate of a section's outline, so the first point lowers both values.
    // An outline with its lowest corner at (-15, -25) moves a bar at (-11, -21) to (4, 4).
    float x0 = 32000, y0 = 32000;
    for (const auto& q : b.Contorno) {
        x0 = std::min(x0, q[0]);
        y0 = std::min(y0, q[1]);
    }
    std::vector<TPilastroSierc::TBarra> v;
    for (const auto& q : b.Barre)
        v.push_back({static_cast<double>(q.x - x0), static_cast<double>(q.y - y0), q.Diametro});
    return v;
}

// Looks for the joint at the column's foot among the joint records and returns the spacing of its
// ties in cm. There is no value when the column has no foot node, the file is missing, no record
// matches, or the check gives no ties for the joint; TestoPassoStaffeNodoSierc then falls back on
// the column's own blocks.
std::optional<double> CalcolaPassoStaffeNodoSierc(const nubrel::TInputMovra& modello, const checkdata::TColonna& c)
{
    if (c.Np < 1 || !fs::exists(checkdata::NomeFileLavoro(".NodiStru")))
        return std::nullopt;
    // The joint records name their node by storey and number, as the
    // column's foot does; the model's nodes keep no index into them.
    struct TChiudi {
        ~TChiudi() { checkdata::TNodoStru::FileChiudi(); }
    };
    auto nodo = std::make_unique<checkdata::TNodoStru>();
    bool trovato = false;
    {
        checkdata::TNodoStru::FileApri(false);
        // Closes the record file when the block ends, also when a read throws. It is created after
        // FileApri has returned, so a failed opening is not followed by a closing.
        TChiudi chiudi;
        const int64_t n = checkdata::TNodoStru::FileSize();
        for (int64_t i = 0; i < n && !trovato; ++i) {
            nodo->FileRead(i);
            // The loop stops at the first match, and nodo then still holds that record for the
            // test below. Storey and number have to agree together, since numbers repeat from
            // storey to storey.
            trovato = nodo->Piano == static_cast<int32_t>(c.PNp) && nodo->Nodo == c.Np;
        }
    }
    uint8_t fi = 0;
    float passo = 0;
    // The rule of the column's bars drawing: the ties the check designed,
    // unless its norm waives a confined joint's ties.
    if (!trovato ||
        !checks::StaffeNodoDaVerifica(*nodo, modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, fi, passo))
        return std::nullopt;
    return passo / 10.0; // mm to cm
}

// Turns a check record into the data the file needs, in stages. Shape and sizes are taken for
// every material; stirrups, shears and bars only for plain reinforced concrete, and for other
// columns they keep their initial values. The results of the combinations are added later by
// RisultatiPilastroSierc.
TPilastroSierc PilastroDaRecord(const nubrel::TInputMovra& modello, const checkdata::TColonna& c, uint8_t tipo)
{
    TPilastroSierc p;
    p.TipoElem = tipo;
    p.Filo = c.Filo;
    p.Rettangolare = c.FormaTipo() == vantor2::TFormaTipologia::Rettangolare;
    p.Cop = c.Cop;
    if (c.Tipologia >= 1 && c.Tipologia <= modello.EditorTipologie.numTipologie()) {
        const auto& sez = modello.EditorTipologie.Tipologia(c.Tipologia);
        // For a rectangular column B and H are the two sides. For the others B is half of the
        // first dimension, the radius ScriviDatiPilastroSierc doubles again, and H is 0.
        p.B = p.Rettangolare ? sez.D[1] : sez.D[1] / 2;
        p.H = p.Rettangolare ? sez.D[2] : 0.0;
    }
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return p;
    const auto tg = c.Mat_CA.Taglio(0);
    const auto st = checkdata::TStaffature::Leggi(tg.data() + checkdata::TColonnaTaglioSLU::Staffe);
    p.DiaStaffa = st.Dia;
    // The arrays hold three blocks, so the count is limited before the loop uses it. Blocks are
    // asked for from 1 and stored from 0, here and in TraveDaRecord.
    p.NumBlocchi = std::clamp<int>(st.NumBlocchi, 0, 3);
    for (int b = 1; b <= p.NumBlocchi; ++b) {
        p.Passi[static_cast<std::size_t>(b - 1)] = st.Passo(b);
        p.Lunghezze[static_cast<std::size_t>(b - 1)] = st.LunghezzaTratto(b);
    }
    p.NumBracci = st.NumBracci;
    p.NumBracciY = st.NumBracciY;
    // The two design shears of the first block, as the check keeps them:
    // its second (the element's Txy) and its first (Txz).
    p.V1 = checkdata::TBloccoStaffe::Leggi(st.Sect[0].data(), 8);
    p.V2 = checkdata::TBloccoStaffe::Leggi(st.Sect[0].data(), 12);

    p.PassoNodo = CalcolaPassoStaffeNodoSierc(modello, c);

    // The member's input rebar when it has one, else the check's head
    // section.
    const auto b = checkdata::SezioneBarrePilastro(modello, c, st.Dia);
    p.Barre = BarreDalVerticeInferiore(b);
    return p;
}

// The same work as PilastroDaRecord for a span: sizes from the section type, stirrups from the
// shear check, and the bars of both ends. The two ends are treated separately because bars and
// section can differ. Moments, rotations and load are added afterwards from the combinations.
TTraveSierc TraveDaRecord(const nubrel::TInputMovra& modello, const checkdata::TCampata& c, uint8_t tipo)
{
    TTraveSierc t;
    t.TipoElem = tipo;
    t.Ni = c.Ni;
    t.Nf = c.Nf;
    t.Cop = c.Cop;
    t.Luce = c.Luce;
    const bool conTipologia = c.Tipologia >= 1 && c.Tipologia <= modello.EditorTipologie.numTipologie();
    if (conTipologia) {
        // Widths and heights as the frame checks take the section type.
        const auto& sez = modello.EditorTipologie.Tipologia(c.Tipologia);
        // Each shape keeps its widths and heights in different places of the type. The T shape
        // alone has a flange thickness; the foundation shape's upper width is the sum of three
        // parts, and a plain section has equal widths above and below.
        switch (c.FormaTipo()) {
        case vantor2::TFormaTipologia::aT:
            t.BSup = sez.D[3], t.BInf = sez.D[1], t.H = sez.D[2], t.HAla = sez.D[4];
            break;
        case vantor2::TFormaTipologia::Fondazione:
            t.BSup = sez.D[1] + sez.D[2] + sez.D[3], t.BInf = sez.D[1], t.H = sez.H[1] + sez.H[2];
            break;
        default:
            t.BSup = t.BInf = sez.D[1], t.H = sez.D[2];
            break;
        }
    }
    if (c.Mater != checkdata::MatCA || c.eSer())
        return t;
    const auto st =
        checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
    t.DiaStaffa = st.Dia;
    t.NumBracci = st.NumBracci;
    t.NumBlocchi = std::clamp<int>(st.NumBlocchi, 0, 3);
    for (int b = 1; b <= t.NumBlocchi; ++b) {
        t.Passi[static_cast<std::size_t>(b - 1)] = st.Passo(b);
        t.Lunghezze[static_cast<std::size_t>(b - 1)] = st.LunghezzaTratto(b);
    }

    // The type's outline serves both ends, so it is prepared once. It stays empty when the span's
    // type is not in the table.
    std::vector<std::array<float, 2>> contornoTipologia;
    if (conTipologia)
        for (const auto& q : checkdata::getPoligonoTipologia(modello.EditorTipologie, c.Tipologia))
            contornoTipologia.push_back({q.X, q.Y});
    const auto pf = c.Mat_CA.PreFle(0);
    for (int estremo = 0; estremo < 2; ++estremo) {
        // The check section the start or the end result shows, and the
        // input group its bars came from.
        const auto pos = checks::PosizioneEntrataCampata(c, estremo == 0 ? 0 : 2);
        checkdata::TBarreSezioneConContorno b;
        const int membro = estremo == 0 ? 1 : c.Aste.Conta();
        if (pos && membro >= 1) {
            // The table of input groups is stored flat with nine entries per row: row 2, place 4
            // is entry 2 · 9 + 4 = 22.
            const auto k = static_cast<std::size_t>(pos->first * 9 + pos->second);
            const int gruppo = pf.B(checkdata::TCampataPreFleSLU::SezioniExIdInput + k);
            // The member's input rebar at that end, when it has it, before
            // the check's design.
            if (gruppo >= 1 && gruppo <= 10) {
                // The section is cut at the start of the first member or at the full length of the
                // last one. membro counts from 1 and picks the length and the global number from
                // the same list.
                const double x = estremo == 0 ? 0.0 : static_cast<double>(c.Aste.Luci[static_cast<std::size_t>(membro)]);
                const auto in = checkdata::SezioneArmataGruppoAstaGlob(
                    modello, c.Aste.Id[static_cast<std::size_t>(membro)].Glob, gruppo, c.Tipologia, x);
                for (const auto& q : in.Contorno)
                    b.Contorno.push_back({q.X, q.Y});
                for (std::size_t i = 0; i < in.Barre.size(); ++i)
                    b.Barre.push_back(
                        {in.Barre[i].X, in.Barre[i].Y,
                         static_cast<uint8_t>(std::lround(i < in.Diametri.size() ? in.Diametri[i] : 0.0f)), 0});
            }
            // Falls back on the bars the check designed when the member has no input rebar at this
            // end. The position is passed on counted from 1. If the result brings no outline the
            // type's own is used, since BarreDalVerticeInferiore needs one to place the bars from
            // a corner.
            if (b.Barre.empty() && conTipologia) {
                b = checkdata::SezioneTraveInSezioneNew(c, pos->first + 1, pos->second + 1, contornoTipologia,
                                                        st.Dia);
                if (b.Contorno.empty())
                    b.Contorno = contornoTipologia;
            }
        }
        t.Barre[static_cast<std::size_t>(estremo)] = BarreDalVerticeInferiore(b);
    }
    return t;
}

// Rebuilds the whole wall from the records of its storeys and gives one entry for each level above
// the basement. pareti has to hold all the wall records, not just the picked ones, because the
// storeys of a pile are separate records. A choice outside the list, or without a record, gives an
// empty wall with no levels.
TPareteSierc PareteDaRecord(const std::vector<const checkdata::TParete*>& pareti, std::size_t scelta,
                            int numLivelli, int interrati)
{
    TPareteSierc w;
    if (scelta >= pareti.size() || pareti[scelta] == nullptr)
        return w;
    const checkdata::TParete& p = *pareti[scelta];
    w.Ni = p.Ni;
    w.Nf = p.Nf;
    w.Luce = p.Luce;
    w.Spess = p.Spess;
    w.Cop = p.Cop;
    // The storeys of its pile, lowest first; a wall that is not of the
    // newer kind of one model wall stands alone.
    std::map<int, const checkdata::TParete*> pila;
    // Two records are of the same wall when they stand on the same two lines, in either order, and
    // span the same lowest and highest storey.
    const auto chiave = [](const checkdata::TParete& r) {
        return std::tuple(std::min(r.Ni, r.Nf), std::max(r.Ni, r.Nf), r.PiaEstrInf, r.PiaEstrSup);
    };
    if (checks::PianoPilaParete(p)) {
        for (const auto* r : pareti)
            if (r != nullptr && checks::PianoPilaParete(*r) && chiave(*r) == chiave(p))
                pila.emplace(r->Piano, r);
    }
    // Adds the picked record itself. For a wall that stands alone this is the single entry, and
    // for a pile it changes nothing if its storey is already there. The map is therefore never
    // empty, which the reading of its first entry further down relies on.
    pila.emplace(p.Piano, &p);
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (const auto& [piano, r] : pila) {
        (void)piano;
        // Heights add up over the pile, and one storey with coupling beams marks the whole wall.
        // The corners are gathered into a box whose middle is the wall's centre.
        w.H += r->H;
        w.TraviAccoppiamento = w.TraviAccoppiamento || r->PresTravAcc > 0;
        for (const auto& q : {r->Pi, r->Pf}) {
            x0 = std::min(x0, static_cast<double>(q.X));
            y0 = std::min(y0, static_cast<double>(q.Y));
            x1 = std::max(x1, static_cast<double>(q.X));
            y1 = std::max(y1, static_cast<double>(q.Y));
        }
    }
    w.Xc = (x0 + x1) / 2;
    w.Yc = (y0 + y1) / 2;
    w.Inclinazione = vantor::Matematica::RiportaAngoloIn360(360 - vantor::Matematica::Rotaz(x0, y0, x1, y1));
    const auto elementoBase = [](const checkdata::TParete& r) -> const checkdata::TDatiOut_Elem* {
        return r.New_Slu.Eseguita && !r.New_Slu.DatiVer.DOP.empty() ? &r.New_Slu.DatiVer.DOP.front() : nullptr;
    };
    // The pile's storeys by height, each with its base element; a storey
    // is read 5 cm above its base, a storey the pile lacks at height 0.
    std::vector<double> altezze;
    std::vector<const checkdata::TDatiOut_Elem*> elementi;
    std::map<int, double> basi;
    for (const auto& [piano, r] : pila) {
        // The base of a storey is the sum of the heights below it, so it is taken before the
        // storey's own height is added. Heights of 300, 320 and 320 give bases 0, 300 and 620. The
        // map's order, lowest storey first, makes this sum right.
        basi[piano] = std::accumulate(altezze.begin(), altezze.end(), 0.0);
        altezze.push_back(r->H);
        elementi.push_back(elementoBase(*r));
    }
    // Every level above the basement gets an entry, also those the wall does not reach, so all
    // picked walls have the same number of rows.
    for (int k = std::max(0, interrati) + 1; k < numLivelli; ++k) {
        const auto b = basi.find(k);
        const double z = b != basi.end() ? b->second + 5 : 0.0;
        TLivelloPareteSierc l;
        l.Piano = k;
        l.Dati = checks::DatiLivelloPareteAllaQuota(altezze, elementi, z);
        if (l.Dati.Trovato) {
            const auto* e = elementi[static_cast<std::size_t>(l.Dati.Piano)];
            // A base element still equal to its initial state means that the record has no end
            // reinforcement and forces stored. ScriviSezioniPareti uses this to ask for the checks
            // to be run again.
            l.Registrato = !(e->SollBaseElem() == checkdata::TDatiSoll_BaseElem{});
            w.LunghezzaConfinata = std::max(w.LunghezzaConfinata, l.Dati.LunghezzaConfinata);
        }
        w.Livelli.push_back(l);
    }
    // The critical height from the base of the pile's lowest storey.
    if (const auto* e = elementoBase(*pila.begin()->second)) {
        const double hcr = e->SollBaseElem().Altezza_Crit;
        // The critical height cannot exceed the height of the pile, and a value that is not
        // positive is written as 0.
        w.AltezzaCritica = hcr > 0 ? std::min(hcr, w.H) : 0.0;
    }
    return w;
}

// Appends one level of one wall to the lists of sections 21 and 22. The first list gets two values
// and the second 37 whichever branch is taken, so the rows stay aligned. The level's number is
// counted above the basement, while the name keeps the number of the calculation's level.
void ScriviDatiPareteSierc(const TPareteSierc& p, const TLivelloPareteSierc& l, int interrati,
                           std::array<std::vector<std::string>, 2>& liste)
{
    const auto& d = l.Dati;
    liste[0].push_back(FmtI(l.Piano - interrati));
    liste[0].push_back("Parete " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + " imp. " +
                       std::to_string(l.Piano));
    auto& v = liste[1];
    v.push_back(FmtF(p.Xc / 100));
    v.push_back(FmtF(p.Yc / 100));
    v.push_back(FmtF(p.Inclinazione, 0));
    // The wall check designs walls of ordinary reinforcement only
    // (never large lightly reinforced ones): "fortemente armata".
    v.push_back("1");
    v.push_back(FmtF(p.Luce / 100));
    v.push_back(FmtF(p.Spess / 100));
    v.push_back(FmtF(p.AltezzaCritica / 100));
    v.push_back(FmtF(p.LunghezzaConfinata / 100));
    v.push_back(FmtF(p.Cop));
    v.push_back(FmtF(d.AreaV));
    v.push_back(FmtF(d.BarreV));
    v.push_back(FmtF(d.FiV));
    v.push_back(FmtF(d.AreaO));
    v.push_back(FmtF(d.BarreO));
    v.push_back(FmtF(d.FiO));
    v.push_back(FmtI(d.LegatureMq));
    // Boundary reinforcement exists only within the critical zone. Elsewhere the same seven places
    // are filled with zeros, which keeps the forces that follow in their columns.
    if (d.ZonaCritica) {
        v.push_back(FmtF(d.AreaBordo));
        v.push_back(FmtF(d.FiBordo));
        v.push_back(FmtI(d.BarreBordo)); // a count, as the legs and ties
        v.push_back(FmtI(d.FiInfittimento));
        v.push_back(FmtF(d.PassoInfittimento));
        v.push_back(FmtI(d.BracciInfittimento));
        v.push_back(FmtI(d.BracciInfittimentoBis));
    } else {
        v.push_back(FmtF(0));
        for (int i = 0; i < 3; ++i)
            v.push_back(FmtI(0));
        v.push_back(FmtF(0));
        v.push_back(FmtI(0));
        v.push_back(FmtI(0));
    }
    v.push_back(FmtF(d.M));
    v.push_back(FmtF(d.V));
    v.push_back(FmtF(d.N));
    // The coupling beams' eleven values are not gathered yet.
    for (int i = 0; i < 11; ++i)
        v.push_back(FmtF(0));
}

void ScriviSezioniPareti(const TSorgentiSierc& s, std::vector<std::string>& righe, std::vector<std::string>& avvisi)
{
    if (!s.HaPareteSierc) {
        for (int n = 21; n <= 22; ++n)
            SezioneSenzaSorgente(n, "mancano le verifiche delle pareti", righe, avvisi);
        return;
    }
    std::array<std::vector<std::string>, 2> liste;
    // The two flags are gathered over all walls and levels, so each warning appears once however
    // many walls it concerns.
    bool senzaForze = false, accoppiate = false;
    for (const auto& p : s.PareteSierc) {
        accoppiate = accoppiate || p.TraviAccoppiamento;
        for (const auto& l : p.Livelli) {
            ScriviDatiPareteSierc(p, l, s.Dati.NumPianiInt, liste);
            senzaForze = senzaForze || !l.Registrato;
        }
    }
    if (senzaForze)
        avvisi.push_back("Pareti: un piano di una parete scelta non ha le armature di estremità e le "
                         "sollecitazioni alla base registrate (verifiche eseguite prima che fossero conservate): "
                         "scritte a zero, ripetere le verifiche delle pareti.");
    if (accoppiate)
        avvisi.push_back("Pareti: i dati delle travi di accoppiamento non sono ancora ricavati, scritti a zero.");
    for (int n = 21; n <= 22; ++n) {
        righe.push_back(Intestazione(n));
        AccodaValoriSezione(liste[static_cast<std::size_t>(n - 21)], righe);
    }
}

// Adds up the horizontal stiffness of the infill struts level by level and finds its centre. A
// strut of axial stiffness k = EA / L adds k times the square of its direction cosine. With dx =
// 300, dz = 400 and EA = 1000, L is 500, k is 2 and the share along x is 2 · 0.36 = 0.72.
std::vector<TRigidezzaTampSierc> CalcolaRigidezzeTamponamenti(const std::vector<TPuntoneSierc>& puntoni,
                                                              int numLivelli)
{
    const auto n = static_cast<std::size_t>(std::max(0, numLivelli));
    std::vector<TRigidezzaTampSierc> out(n);
    std::vector<double> sx(n, 0.0), sy(n, 0.0);
    for (const auto& p : puntoni) {
        const double dx = p.X2 - p.X1, dy = p.Y2 - p.Y1, dz = p.Z2 - p.Z1;
        const double L = std::hypot(dx, dy, dz);
        // Written as a negated test so that a length that is not a number is dropped along with
        // zero. Struts whose level is outside the result are left out too.
        if (!(L > 0) || p.Livello < 0 || static_cast<std::size_t>(p.Livello) >= n)
            continue;
        const auto v = static_cast<std::size_t>(p.Livello);
        const double k = p.EA / L;
        const double kx = k * (dx / L) * (dx / L), ky = k * (dy / L) * (dy / L);
        out[v].KX += kx;
        out[v].KY += ky;
        // The x of the centre is weighted with the stiffness along y, and the other way round,
        // because a strut's lever arm about the vertical axis is measured across its force. The
        // middle of the strut is taken as its place.
        sx[v] += ky * (p.X1 + p.X2) / 2;
        sy[v] += kx * (p.Y1 + p.Y2) / 2;
    }
    for (std::size_t v = 0; v < n; ++v) {
        // A level without stiffness in a direction has no centre to find and keeps 0, which also
        // avoids a division by zero.
        out[v].Xc = out[v].KY > 0 ? sx[v] / out[v].KY : 0.0;
        out[v].Yc = out[v].KX > 0 ? sy[v] / out[v].KX : 0.0;
    }
    return out;
}

void ScriviSezioneTamponature(const TSorgentiSierc& s, std::vector<std::string>& righe,
                              std::vector<std::string>& avvisi)
{
    if (!s.HaTamponature)
        return SezioneSenzaSorgente(23, "manca il calcolo lineare", righe, avvisi);
    const int L = static_cast<int>(s.Tamponature.size()) - 1;
    const int r = std::max(0, s.Dati.NumPianiInt);
    std::vector<std::string> v;
    // Level numbers restart from 1 above the basement. Stiffness and centre are written with one
    // decimal, the centre after going from cm to m.
    for (int k = r + 1; k <= L; ++k) {
        const auto& t = s.Tamponature[static_cast<std::size_t>(k)];
        v.push_back(FmtI(k - r));
        v.push_back(FmtF(t.KX, 1));
        v.push_back(FmtF(t.KY, 1));
        v.push_back(FmtF(t.Xc / 100, 1));
        v.push_back(FmtF(t.Yc / 100, 1));
    }
    righe.push_back(Intestazione(23));
    AccodaValoriSezione(v, righe);
}

// Has the analysis library generate the struts that stand for the infills and returns their ends,
// axial stiffness and level. Without a solver input the list is empty, and
// CalcolaRigidezzeTamponamenti then gives zeros for its levels.
std::vector<TPuntoneSierc> PuntoniTamponamentiSierc(const nubrel::TInputMovra& modello,
                                                    corlin::TDatiCalcoloSEF& calcolo)
{
    std::vector<TPuntoneSierc> out;
    const corlin::TSefInput* sef = calcolo.GetPSefInput();
    if (sef == nullptr)
        return out;
    // The builder appends to the copy; only the struts it reports are read,
    // so struts the analysis model already carries are not counted twice.
    corlin::TSefInput copia = *sef;
    corlin::TPlot3DDatiGr plot;
    calcolo.GetDatiPlot(plot);
    corlin::TNodiEstremiMuro bordo;
    calcolo.GetNodiBordoPiastre(bordo);
    femprep::TVetTampNL tamp;
    femprep::GeneraPuntoniTamponamentiNL(modello, &bordo, copia, true, tamp, plot);
    const auto puntone = [&](int asta) {
        const auto& a = vantor::At(copia.Aste, asta);
        const auto& i = vantor::At(copia.Nodi, a.NodoI);
        const auto& j = vantor::At(copia.Nodi, a.NodoJ);
        const auto& z = vantor::At(copia.Sezioni, a.Sezione);
        // EA is the elastic modulus times the first geometric value of the strut's section. The
        // strut belongs to the higher of its two ends' levels, as columns do in the storey loads.
        out.push_back({i.X, i.Y, i.Z, j.X, j.Y, j.Z, z.E * z.Geo[0], std::max(i.PianoReale, j.PianoReale)});
    };
    for (const auto& t : tamp) {
        puntone(t.Asta1Sef);
        puntone(t.Asta2Sef);
    }
    return out;
}

// Turns the gathered data into the file's lines. The choices are checked first, and an error there
// returns with Bloccata set and nothing added to righe. Otherwise the writers run and the warnings
// of the gathering come before theirs.
TEsitoGenerazioneSierc GeneraDatiSierc(const TSorgentiSierc& s, std::vector<std::string>& righe)
{
    TEsitoGenerazioneSierc e;
    bool errore = false;
    s.Dati.ControllaInput(s.NumLivelli, s.TipoIntervento != 0, s.ControlloRegolarita, e.Messaggi, errore);
    if (errore) {
        e.Bloccata = true;
        return e;
    }
    // Lines are gathered apart so that a writer that fails leaves the
    // caller's list as it was.
    std::vector<std::string> out;
    e.Avvisi = s.AvvisiRaccolta;
    const std::string nonGenerata = "sezione non ancora generata da questo programma, da compilare nella finestra";
    // The calls follow the section numbers, and the writers do not check the order themselves: a
    // call moved elsewhere would put its section in the wrong place. The beam, column and wall
    // writers give sections 12 to 15, 16 to 20 and 21 to 22 on their own; the loop at the end
    // fills the rest from 24 on.
    ScriviSezioneDatiGenerali(s, out);
    ScriviSezioneInputSismico(s, out, e.Avvisi);
    ScriviSezioneCondizioniStratigrafiche(s, out);
    ScriviSezioneGeomorfologia(s, out, e.Avvisi);
    ScriviSezioneTipologia(s, out);
    ScriviSezioneCarichi(s, out, e.Avvisi);
    ScriviSezioneFondazioni(s, out);
    ScriviSezioneGeometria(s, out, e.Avvisi);
    ScriviSezioneRegolarita(s, out, e.Avvisi);
    ScriviSezioneIdentificazione(s, out, e.Avvisi);
    ScriviSezioneDatiStrutturaliCA(s, out, e.Avvisi);
    ScriviSezioniTravi(s, out, e.Avvisi);
    ScriviSezioniPilastri(s, out, e.Avvisi);
    ScriviSezioniPareti(s, out, e.Avvisi);
    ScriviSezioneTamponature(s, out, e.Avvisi);
    for (int n = 24; n <= NumSezioniSierc; ++n)
        SezioneSenzaSorgente(n, nonGenerata, out, e.Avvisi);
    righe.insert(righe.end(), out.begin(), out.end());
    return e;
}

// Puts the picked columns in a table with a row per storey above the basement and a place per
// kind. A column belongs to the storey its top node reaches. With 5 levels and 1 basement storey
// there are 3 rows, and a top at level 2 goes to row 2 - 1 - 1 = 0. Empty places hold -1.
std::vector<std::array<int, 5>> PilastriTipoPiano(const std::vector<TColonnaScelta>& colonne,
                                                  const std::vector<std::vector<int>>& pianoNodiSierc,
                                                  int numLivelli, int interrati)
{
    const int L = numLivelli - 1;
    std::vector<std::array<int, 5>> slot(static_cast<std::size_t>(std::max(0, L - std::max(0, interrati))));
    for (auto& a : slot)
        a.fill(-1);
    for (std::size_t i = 0; i < colonne.size(); ++i) {
        const auto& c = colonne[i];
        // Also turns away the entries with top storey -1, which stand for picks whose record was
        // not found.
        if (c.PNt < 0 || static_cast<std::size_t>(c.PNt) >= pianoNodiSierc.size())
            continue;
        const auto& riga = pianoNodiSierc[static_cast<std::size_t>(c.PNt)];
        if (c.Nt < 1 || static_cast<std::size_t>(c.Nt) >= riga.size())
            continue;
        const int r = riga[static_cast<std::size_t>(c.Nt)] - interrati - 1;
        if (r < 0 || static_cast<std::size_t>(r) >= slot.size() || c.TipoElem < 1 || c.TipoElem > 4)
            continue;
        int& s = slot[static_cast<std::size_t>(r)][c.TipoElem];
        // When two picks want the same place, the one with the lower top storey stays, and on
        // equal storeys the earlier pick. The index stored is that of the pick, so the list must
        // run parallel to ColonneSierc.
        if (s < 0 || colonne[static_cast<std::size_t>(s)].PNt > c.PNt)
            s = static_cast<int>(i);
    }
    return slot;
}

// Mean height and plan size of a level from the model's nodes that lie on it, in metres. Returns
// false with the three results at 0 when the level has no node. Nodes from x = 0 to x = 1250 cm
// give 12.5 m. The sizes are those of a box along the axes, not of the building's outline.
bool GeometriaPiano(const nubrel::TInputMovra& modello, const std::vector<std::vector<int>>& pianoNodiSierc, int livello,
                    double& quota, double& lx, double& ly)
{
    quota = lx = ly = 0;
    double somZ = 0;
    int conta = 0;
    constexpr double grande = std::numeric_limits<double>::max();
    double x0 = grande, y0 = grande, x1 = -grande, y1 = -grande;
    for (std::size_t p = 0; p < pianoNodiSierc.size(); ++p)
        for (std::size_t n = 1; n < pianoNodiSierc[p].size(); ++n) {
            if (pianoNodiSierc[p][n] != livello)
                continue;
            const auto nd = modello.GestioneNodi.getNodo(static_cast<int>(p), static_cast<int>(n));
            somZ += nd.Z;
            ++conta;
            x0 = std::min<double>(x0, nd.X);
            y0 = std::min<double>(y0, nd.Y);
            x1 = std::max<double>(x1, nd.X);
            y1 = std::max<double>(y1, nd.Y);
        }
    if (conta == 0)
        return false;
    quota = somZ / conta / 100;
    lx = (x1 - x0) / 100;
    ly = (y1 - y0) / 100;
    return true;
}

// Height between the lowest and the highest node, in metres, starting from the model storey given
// by interrati. Nodes with a negative level are not part of the calculation's levels and are
// skipped. Without nodes zMax stays below zMin and the result is 0.
double IngombroEdificio(const nubrel::TInputMovra& modello, const std::vector<std::vector<int>>& pianoNodiSierc,
                        int interrati)
{
    constexpr double grande = std::numeric_limits<double>::max();
    double zMin = grande, zMax = -grande;
    for (std::size_t p = static_cast<std::size_t>(std::max(0, interrati)); p < pianoNodiSierc.size(); ++p)
        for (std::size_t n = 1; n < pianoNodiSierc[p].size(); ++n) {
            if (pianoNodiSierc[p][n] < 0)
                continue;
            const auto nd = modello.GestioneNodi.getNodo(static_cast<int>(p), static_cast<int>(n));
            zMin = std::min<double>(zMin, nd.Z);
            zMax = std::max<double>(zMax, nd.Z);
        }
    return zMax >= zMin ? (zMax - zMin) / 100 : 0.0;
}

// Reads the length and height of each concrete wall record into pareti, which is cleared first.
// False says that the check file does not exist; true with an empty list says that it exists and
// has no concrete wall. The file is closed also when a read throws, and the error goes on to the
// caller.
bool ElencoPareteCA(std::vector<std::pair<float, float>>& pareti)
{
    pareti.clear();
    if (!fs::exists(checkdata::NomeFileLavoro(".Pareti")))
        return false;
    checkdata::TParete::FileApri(false);
    try {
        const int64_t n = checkdata::TParete::FileSize();
        auto p = std::make_unique<checkdata::TParete>();
        for (int64_t i = 0; i < n; ++i) {
            p->FileRead(i);
            if (p->Mater == checkdata::MatCA)
                pareti.emplace_back(p->Luce, p->H);
        }
    } catch (...) {
        checkdata::TParete::FileChiudi();
        throw;
    }
    checkdata::TParete::FileChiudi();
    return true;
}

// Tells which of the two bending moments of a member acts in the vertical plane, or in the plane
// of a global axis. It compares how closely the local z and y axes follow the given direction:
// closer to z gives value 5, Mxz, closer to y gives 7, Mxy. On a tie 5 is returned.
int ComponenteFlessioneNelPiano(const corlin::TSefInput& sef, int elemento, int direzione)
{
    const auto r = corlin::GetMatRotAsta(sef, elemento);
    const auto d = static_cast<std::size_t>(std::clamp(direzione, 0, 2));
    // Rows 1 and 2 of the rotation are the local y and z axes.
    return std::abs(r[2][d]) >= std::abs(r[1][d]) ? 5 : 7;
}

namespace {

// The results of single combinations of the life-safety kind, as the
// picking window numbers them, at the ends of a check record's members.
// A combination is the sum of its conditions' results times the
// coefficients the combination table gives the reinforced-concrete
// structure's elements (seismic terms with the table's sign: one
// combination, not the envelope of both ways).
class TCombinazioniSierc {
public:
    // Keeps references to the model and the calculation, which have to outlive the object, and
    // dereferences the solver input, so the caller must have made sure there is one. The envelope
    // data are prepared before the number of combinations is asked for.
    TCombinazioniSierc(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo)
        : modello_(modello), calc_(calcolo), sef_(*calcolo.GetPSefInput())
    {
        corlin::TVetDatiInviluppo definizioni;
        modello.DatiGenModello.getDatiInviluppi(definizioni);
        inv_.inizializza(definizioni, &calcolo);
        numComb_ = inv_.getDatiInviluppi(corlin::TV_SLV);
    }
    bool Valida(int comb) const { return comb >= 1 && comb <= numComb_; }

    // The first and last solver elements of list entry `j`; false for a
    // member no longer in the model or not in the solver input.
    bool Elementi(const checkdata::TListaElem& aste, int j, int& primo, int& ultimo) const
    {
        if (j < 1 || j > aste.Conta() || static_cast<std::size_t>(j) >= aste.Id.size())
            return false;
        try {
            primo = modello_.GestioneAste.getAstaGlob(aste.Id[static_cast<std::size_t>(j)].Glob).IndiceSef[0];
        } catch (const std::exception&) {
            return false;
        }
        if (primo < 1 || primo > sef_.NumAste)
            return false;
        // A member is meshed into consecutive solver elements that name it.
        const int32_t membro = sef_.Aste[static_cast<std::size_t>(primo)].AstaModello;
        ultimo = primo;
        while (ultimo < sef_.NumAste && sef_.Aste[static_cast<std::size_t>(ultimo + 1)].AstaModello == membro)
            ++ultimo;
        return true;
    }
    int Nodo(int elemento, bool fine) const
    {
        const auto& a = sef_.Aste[static_cast<std::size_t>(elemento)];
        return fine ? a.NodoJ : a.NodoI;
    }
    // The nine forces at the start or at the far end of solver element
    // `elemento` in combination `comb`.
    corlin::TSollAsta Forze(int elemento, bool fine, int comb)
    {
        const auto& a = sef_.Aste[static_cast<std::size_t>(elemento)];
        // Section 0 is the element's start. The far end is the section whose index is the number
        // of subdivisions, limited to 19.
        const std::size_t k = fine ? std::min<std::size_t>(a.Suddivisioni, 19) : 0;
        corlin::TSollAsta r{};
        PerOgniTermine(comb, [&](int cond, double c) {
            // Only entries 3 to 8 are summed; the first three of the result stay 0. The callers
            // read entry 3 as the axial force and 5 or 7 as the moment that Componente selects.
            const auto v = calc_.GetDiagAsta(elemento, cond, corlin::TV_SLV, 0, nullptr, 1.0)[k];
            for (std::size_t i = 3; i < 9; ++i)
                r[i] += c * v[i];
        });
        return r;
    }
    // A node's translations and rotations (cm, rad) in combination `comb`.
    corlin::TSefVal6 Cinematica(int nodo, int comb)
    {
        return corlin::GetCombCinNodo(inv_, calc_, comb, nodo, corlin::TV_SLV, corlin::IE_StrutturaCA);
    }
    // The coefficient of load condition `cond` in combination `comb`.
    double Coefficiente(int comb, int cond)
    {
        double k = 0;
        // The shares are added up instead of stopping at the first, so a condition that occurs
        // more than once in the combination counts in full.
        PerOgniTermine(comb, [&](int c, double v) {
            if (c == cond)
                k += v;
        });
        return k;
    }
    // The vertical distributed load (daN/cm) of condition `cond` on list
    // entry `j`'s solver elements, averaged over their lengths.
    double CaricoVerticale(const checkdata::TListaElem& aste, int j, int cond, double& lunghezza) const
    {
        int primo = 0, ultimo = 0;
        lunghezza = 0;
        if (cond < 1 || !Elementi(aste, j, primo, ultimo))
            return 0;
        double somma = 0;
        for (int i = primo; i <= ultimo; ++i) {
            const auto& a = sef_.Aste[static_cast<std::size_t>(i)];
            const auto& ni = sef_.Nodi[static_cast<std::size_t>(a.NodoI)];
            const auto& nj = sef_.Nodi[static_cast<std::size_t>(a.NodoJ)];
            const double l = std::hypot(nj.X - ni.X, nj.Y - ni.Y, nj.Z - ni.Z);
            if (static_cast<std::size_t>(cond) < a.CarichiGlobali.size()) {
                const auto& q = a.CarichiGlobali[static_cast<std::size_t>(cond)];
                // The mean of the two end loads times the length is the element's load. Elements
                // of 100 and 300 cm with 10 and 20 daN/cm give (1000 + 6000) / 400 = 17.5. An
                // element without the condition still adds its length, so it lowers the mean.
                somma += (q.Zi + q.Zf) / 2 * l;
            }
            lunghezza += l;
        }
        return lunghezza > 0 ? somma / lunghezza : 0.0;
    }
    // The rotation of a node about the local axis of solver element
    // `elemento` normal to the plane in which force value `momento` (5 or
    // 7) bends it: local y for Mxz, local z for Mxy.
    double RotazioneLocale(int elemento, int nodo, int comb, int momento)
    {
        const auto u = Cinematica(nodo, comb);
        const auto l = corlin::TrasformaVettoreGlobaleLocale(corlin::GetMatRotAsta(sef_, elemento), u);
        // The transformed vector holds three translations and then three rotations, so places 4
        // and 5 are the rotations about local y and z.
        return l[momento == 7 ? 5 : 4];
    }
    int Componente(int elemento, int direzione) const
    {
        return ComponenteFlessioneNelPiano(sef_, elemento, direzione);
    }

private:
    template <class F> void PerOgniTermine(int comb, F&& f)
    {
        // def_ is shared by all calls and refilled at each one. The function f must not start
        // another combination while the loop runs, or the terms still to be read would belong to
        // the wrong one.
        inv_.getDatiInviluppoCombSingola(corlin::TV_SLV, comb, def_);
        for (std::size_t r = 1; r < def_.PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
            const int cond = def_.PosAzioni[r];
            if (cond < 1)
                continue;
            const double c = def_.C(corlin::IE_StrutturaCA, static_cast<int>(r), 0);
            if (c == 0)
                continue;
            // A condition the results do not hold (a table newer than the
            // calculation) would leave its share out of the sum unseen: the
            // member's results are refused instead, as GetCombCinNodo does.
            if (cond > sef_.NumAzioni())
                throw vantor::ERangeError("condizione di carico " + std::to_string(cond) +
                                          " della combinazione assente dai risultati del calcolo");
            f(cond, c);
        }
    }
    const nubrel::TInputMovra& modello_;
    corlin::TDatiCalcoloSEF& calc_;
    const corlin::TSefInput& sef_;
    corlin::TPreparaDatiInviluppo inv_;
    corlin::TDatiInviluppo def_;
    int numComb_ = 0;
};

// The column's results: the first section at the start of the last member
// of non-zero length, the second at the far end of the first one.
void RisultatiPilastroSierc(TCombinazioniSierc& comb, const checkdata::TColonna& c, const TDatiSierc& d,
                            TPilastroSierc& p)
{
    const auto& aste = c.Aste;
    const auto lunga = [&](int j) {
        const auto k = static_cast<std::size_t>(j);
        return k < aste.Luci.size() && aste.Luci[k] != 0;
    };
    // The list may contain members of zero length, which have no meaningful forces. One search
    // runs down from the last member and the other up from the first; if the first search finds
    // nothing the function leaves before the second index is used.
    int jPrima = aste.Conta(), jSeconda = 1;
    while (jPrima >= 1 && !lunga(jPrima))
        --jPrima;
    while (jSeconda <= aste.Conta() && !lunga(jSeconda))
        ++jSeconda;
    int p1 = 0, u1 = 0, p2 = 0, u2 = 0;
    if (jPrima < 1 || !comb.Elementi(aste, jPrima, p1, u1) || !comb.Elementi(aste, jSeconda, p2, u2))
        return;
    // The check's first shear is the element's Txz, along its local z.
    p.PrimoTaglioLungoX = comb.Componente(p1, 0) == 5;
    if (!comb.Valida(d.NumCombSismX) || !comb.Valida(d.NumCombSismY) || !comb.Valida(d.NumCombNoSism))
        return;
    const int nodoPrima = comb.Nodo(p1, false), nodoSeconda = comb.Nodo(u2, true);
    // My bends the column in the plane of X, Mz in that of Y.
    p.My = comb.Forze(p1, false, d.NumCombSismX)[static_cast<std::size_t>(comb.Componente(p1, 0))];
    p.Mz = comb.Forze(p1, false, d.NumCombSismY)[static_cast<std::size_t>(comb.Componente(p1, 1))];
    p.N = comb.Forze(u2, true, d.NumCombNoSism)[3];
    const auto s1 = comb.Cinematica(nodoPrima, d.NumCombSismX);
    const auto s2 = comb.Cinematica(nodoSeconda, d.NumCombSismX);
    p.UxPrima = s1[0];
    p.UyPrima = s1[1];
    p.UxSeconda = s2[0];
    p.UySeconda = s2[1];
    // Set last, after all the values have been read. If a read throws on the way, the caller
    // clears the values already written.
    p.HaRisultati = true;
}

bool TraveLungoX(uint8_t codice)
{
    using namespace checkdata;
    return codice == TDatiSierc_TipoElem_PiaTraIntX || codice == TDatiSierc_TipoElem_PiaTraEstX ||
           codice == TDatiSierc_TipoElem_CopTraIntX || codice == TDatiSierc_TipoElem_CopTraEstX;
}

// The span's results at its start (the first member's first section) and
// at its end (the last member's last section), in the seismic combination
// of its kind's direction.
void RisultatiCampataSierc(TCombinazioniSierc& comb, const checkdata::TCampata& c, const TDatiSierc& d,
                           TTraveSierc& t)
{
    const int k = TraveLungoX(t.TipoElem) ? d.NumCombSismX : d.NumCombSismY;
    int p1 = 0, u1 = 0, p2 = 0, u2 = 0;
    if (!comb.Valida(k) || !comb.Elementi(c.Aste, 1, p1, u1) || !comb.Elementi(c.Aste, c.Aste.Conta(), p2, u2))
        return;
    // The moment and the rotation in the span's vertical plane.
    const int m1 = comb.Componente(p1, 2), m2 = comb.Componente(u2, 2);
    t.Momento[0] = comb.Forze(p1, false, k)[static_cast<std::size_t>(m1)];
    t.Momento[1] = comb.Forze(u2, true, k)[static_cast<std::size_t>(m2)];
    t.Rotazione[0] = comb.RotazioneLocale(p1, comb.Nodo(p1, false), k, m1);
    t.Rotazione[1] = comb.RotazioneLocale(u2, comb.Nodo(u2, true), k, m2);
    t.HaRisultati = true;
}

// The span's distributed load in the non-seismic combination, downward
// positive (daN/cm): the permanent, the non-structural permanent and the
// variable conditions' vertical loads on its members, each times its
// coefficient. A span of several members takes their mean over the
// length, a load per unit length as each member's is.
void CaricoCampataSierc(TCombinazioniSierc& comb, const nubrel::TInputMovra& modello, const checkdata::TCampata& c,
                        const TDatiSierc& d, TTraveSierc& t)
{
    if (!comb.Valida(d.NumCombNoSism))
        return;
    double q = 0;
    // Three action types are looked up by their place in the model. A type the model does not
    // have, or one with coefficient 0 in the combination, adds nothing and its loads are not read.
    for (const int tipo : {1, 14, 2}) {
        const int cond = modello.DatiGenModello.getPosAzione(tipo);
        const double k = cond >= 1 ? comb.Coefficiente(d.NumCombNoSism, cond) : 0.0;
        if (k == 0)
            continue;
        double somma = 0, lunghezza = 0;
        for (int j = 1; j <= c.Aste.Conta(); ++j) {
            double l = 0;
            // CaricoVerticale returns a mean, so multiplying by the length restores the member's
            // total; the division after the loop gives the mean over the whole span.
            somma += comb.CaricoVerticale(c.Aste, j, cond, l) * l;
            lunghezza += l;
        }
        if (lunghezza > 0)
            q += k * somma / lunghezza;
    }
    // Solver loads are negative downwards, hence the change of sign, skipped for zero to avoid a
    // negative zero. HaCarico is set even then, as a load of 0 is a result.
    t.Carico = q != 0 ? -q : 0.0;
    t.HaCarico = true;
}

// The concrete material 1 and steel 1 of the material table, with the
// design strength as the frame checks take it (αcc fck / γc).
TMaterialeCASierc Materiale1(const nubrel::TInputMovra& modello)
{
    const auto& cls = modello.EditorMateriali.Cls(1);
    const double gc = cls.GammaMc > 0 ? cls.GammaMc : 1.5;
    // A factor that is missing from the table, stored as 0, is replaced by 1.5 for γc and 0.85 for
    // αcc. With these a concrete of fck 25 gives 0.85 · 25 / 1.5 = 14.17.
    const double acc = cls.AlfaCC > 0 ? cls.AlfaCC : 0.85;
    return {acc * cls.fck / gc, modello.EditorMateriali.AcciaioArm(1).fyk};
}

// Record `IndVer` − 1 of every pick, in pick order; false without the file.
template <class R, class F>
bool LeggiScelti(const char* suffisso, const std::vector<TDatiSierc_Elem>& scelti, F&& usa)
{
    // The function usa is called once per pick and in order, with a null pointer for a pick
    // outside the file, so a caller that fills a parallel list can keep its positions. If the file
    // is missing it is not called at all.
    if (!fs::exists(checkdata::NomeFileLavoro(suffisso)))
        return false;
    R::FileApri(false);
    try {
        const int64_t n = R::FileSize();
        auto r = std::make_unique<R>();
        for (const auto& e : scelti) {
            if (e.IndVer < 1 || e.IndVer > n) {
                usa(nullptr, e);
                continue;
            }
            // One record object is reused for all the picks, so usa has to copy what it wants to
            // keep. IndVer counts from 1 and the file from 0.
            r->FileRead(e.IndVer - 1);
            usa(r.get(), e);
        }
    } catch (...) {
        R::FileChiudi();
        throw;
    }
    R::FileChiudi();
    return true;
}

} // namespace

// Reads the picked spans, columns and walls from the check files and adds to s their data, the
// weakest materials and the column slots. It needs s.Dati, s.TipoAnalisi and s.NumLivelli to be
// set already. A pick that cannot be read does not stop the work: it is left out and one warning
// is given.
void RaccogliElementiSceltiSierc(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                 TSorgentiSierc& s)
{
    std::vector<TMaterialeCASierc> travi, pilastri, pareti;
    bool scartati = false;
    // The members' combination results come from a linear calculation; the
    // pushover's last step is not read here.
    std::optional<TCombinazioniSierc> combinazioni;
    if (calcolo != nullptr && calcolo->GetPSefInput() != nullptr && s.TipoAnalisi != 2) {
        try {
            // Preparing the combinations can fail on a calculation that does not fit the model.
            // The members are then gathered without results, which the writers show as zeros with
            // a warning.
            combinazioni.emplace(modello, *calcolo);
        } catch (const vantor::EMovra&) {
            combinazioni.reset();
        }
    }
    const auto materiali = [&](int tipologia, int piano, bool colonna, std::vector<TMaterialeCASierc>& v) {
        try {
            const auto m = checks::MaterialiSezioneCA(modello, tipologia, piano, colonna);
            v.push_back({m.Slu.fcd, m.fyk});
        } catch (const vantor::EMovra&) {
            scartati = true;
        }
    };
    // Picks whose check file is gone count as left out, not as no pick.
    const bool campateLette = LeggiScelti<checkdata::TCampata>(".Campate", s.Dati.VetCampate,
                                     [&](const checkdata::TCampata* c, const TDatiSierc_Elem& e) {
                                         if (c == nullptr) {
                                             // Kept as a span of no kind: no position takes it.
                                             scartati = true;
                                             // The empty entry keeps CampateSierc parallel to the
                                             // list of picks.
                                             s.CampateSierc.emplace_back();
                                             return;
                                         }
                                         materiali(c->Tipologia, c->Piano, false, travi);
                                         s.CampateSierc.push_back(TraveDaRecord(modello, *c, e.TipoElem));
                                         if (combinazioni) {
                                             auto& t = s.CampateSierc.back();
                                             try {
                                                 // Both readings share one try block: if the load
                                                 // fails after the moments were found, the moments
                                                 // are cleared as well, so a span never mixes results
                                                 // with gaps.
                                                 RisultatiCampataSierc(*combinazioni, *c, s.Dati, t);
                                                 CaricoCampataSierc(*combinazioni, modello, *c, s.Dati, t);
                                             } catch (const vantor::EMovra&) {
                                                 // Results the calculation cannot give stay 0, and said.
                                                 t.HaRisultati = t.HaCarico = false;
                                                 t.Momento = t.Rotazione = {};
                                                 t.Carico = 0;
                                             }
                                         }
                                     });
    s.HaCampate = campateLette;
    std::vector<TColonnaScelta> scelte;
    s.HaColonne = LeggiScelti<checkdata::TColonna>(
        ".Colonne", s.Dati.VetColonne, [&](const checkdata::TColonna* c, const TDatiSierc_Elem& e) {
            if (c == nullptr) {
                // A pick beyond the file: its slot stays empty.
                scartati = true;
                s.ColonneSierc.emplace_back();
                // scelte and ColonneSierc must grow together, because PilastriTipoPiano returns
                // positions in the first that are then used in the second. Top storey -1 keeps
                // this entry out of every slot.
                scelte.push_back({-1, 0, e.TipoElem});
                return;
            }
            materiali(c->Tipologia, c->Piano, true, pilastri);
            s.ColonneSierc.push_back(PilastroDaRecord(modello, *c, e.TipoElem));
            if (combinazioni) {
                auto& p = s.ColonneSierc.back();
                try {
                    RisultatiPilastroSierc(*combinazioni, *c, s.Dati, p);
                } catch (const vantor::EMovra&) {
                    p.HaRisultati = false;
                    p.My = p.Mz = p.N = p.UxSeconda = p.UxPrima = p.UySeconda = p.UyPrima = 0;
                }
            }
            scelte.push_back({c->PNt, c->Nt, e.TipoElem});
        });
    // The walls' concrete is their model wall's, their steel material 1, as
    // the wall check takes them.
    const bool pareteLette = LeggiScelti<checkdata::TParete>(".Pareti", s.Dati.VetPareti,
                                    [&](const checkdata::TParete* p, const TDatiSierc_Elem&) {
                                        if (p == nullptr || p->Elem.Conta() < 1) {
                                            scartati = true;
                                            return;
                                        }
                                        const auto& id = p->Elem.Id[1];
                                        // The concrete is looked up through the first element of
                                        // the wall, entry 1 of its list. The material number is
                                        // tested before the table is read, and a strength that is
                                        // not positive or not a number excludes the wall from the
                                        // minima.
                                        const int n = modello.Muri.getMuro(id.LocNum, id.LocPia).NumMateriale;
                                        if (n < 1 || n > vantor2::NumMaterialiPerTipo ||
                                            !(modello.EditorMateriali.Cls(n).fcd > 0)) {
                                            scartati = true;
                                            return;
                                        }
                                        pareti.push_back({modello.EditorMateriali.Cls(n).fcd,
                                                          modello.EditorMateriali.AcciaioArm(1).fyk});
                                    });
    // A missing check file matters only if something had been picked from it; with no pick there
    // is nothing left out and no warning.
    scartati = scartati || (!campateLette && !s.Dati.VetCampate.empty()) ||
               (!s.HaColonne && !s.Dati.VetColonne.empty()) || (!pareteLette && !s.Dati.VetPareti.empty());
    if (scartati)
        s.AvvisiRaccolta.push_back("Dati strutturali: un elemento scelto manca dal file delle verifiche o non ha "
                                   "materiali validi; escluso dai minimi e dai pilastri.");
    // Groups without picks fall back on material 1, so the minima exist even when nothing was
    // picked, and the flag is set in every case.
    s.MaterialiCA = MaterialiMinimiCA(travi, pilastri, pareti, Materiale1(modello));
    s.HaMaterialiCA = true;

    const corlin::TSefInput* sef = calcolo != nullptr ? calcolo->GetPSefInput() : nullptr;
    // The slots need the levels of a calculation. Without one SlotPilastri stays as it was, and
    // ScriviSezioniPilastri finds no column to write.
    if (sef != nullptr && sef->NumPianiReali > 0)
        s.SlotPilastri = PilastriTipoPiano(scelte, CostruisciMatriceLivelliNodi(modello, sef), sef->NumPianiReali,
                                           s.Dati.NumPianiInt);

    // The picked walls with the storeys of their piles: every record is
    // read, a pile's storeys being records of their own.
    if (fs::exists(checkdata::NomeFileLavoro(".Pareti")) && s.NumLivelli > 0) {
        std::vector<std::unique_ptr<checkdata::TParete>> tutte;
        checkdata::TParete::FileApri(false);
        try {
            const int64_t n = checkdata::TParete::FileSize();
            for (int64_t i = 0; i < n; ++i) {
                // Each record has its own allocation and tutte owns it. The plain pointers
                // gathered below are valid until the end of this block, long enough for the calls
                // of PareteDaRecord.
                tutte.push_back(std::make_unique<checkdata::TParete>());
                tutte.back()->FileRead(i);
            }
        } catch (...) {
            checkdata::TParete::FileChiudi();
            throw;
        }
        checkdata::TParete::FileChiudi();
        std::vector<const checkdata::TParete*> pareti(tutte.size());
        for (std::size_t i = 0; i < tutte.size(); ++i)
            pareti[i] = tutte[i].get();
        bool mancanti = false;
        for (const auto& e : s.Dati.VetPareti) {
            if (e.IndVer < 1 || static_cast<std::size_t>(e.IndVer) > pareti.size()) {
                mancanti = true;
                continue;
            }
            s.PareteSierc.push_back(PareteDaRecord(pareti, static_cast<std::size_t>(e.IndVer - 1), s.NumLivelli,
                                                   s.Dati.NumPianiInt));
        }
        if (mancanti)
            s.AvvisiRaccolta.push_back("Pareti: una parete scelta manca dal file delle verifiche; esclusa.");
        // Set once the file has been read, even if no wall was picked: sections 21 and 22 are then
        // written empty without the message that the checks are missing.
        s.HaPareteSierc = true;
    }
}

// Finds the first fixed combination of a limit state in which the given seismic action has
// coefficient exactly 1, so a combination that carries it with a reduced coefficient is passed
// over. Returns 0, never a valid number, when the action or such a combination does not exist.
int CombinazioneGuidataSierc(const nubrel::TInputMovra& modello, int tipo, int sisma)
{
    const auto& dg = modello.DatiGenModello;
    const int pos = dg.getPosAzione(sisma);
    if (pos < 1)
        return 0;
    const int n = dg.GetNumCombinazioniFisse(tipo);
    for (int c = 1; c <= n; ++c)
        if (dg.GetValCombinazione(tipo, corlin::IE_StrutturaCA, 0, c, pos) == 1.0f)
            return c;
    return 0;
}

// Reads from a linear calculation the base shears and the mean storey displacements. The two parts
// are independent: each can fail without touching the other, and what is missing stays unset for
// ScriviSezioneIdentificazione to report.
void RaccogliRisultatiIdentificazioneSierc(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                                           TSorgentiSierc& s)
{
    const corlin::TSefInput* sef = calcolo.GetPSefInput();
    if (sef == nullptr || sef->NumPianiReali <= 0)
        return;
    corlin::TVetDatiInviluppo definizioni;
    modello.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &calcolo);
    corlin::TDatiInviluppo una;
    // The larger in size of a single combination's two extremes (its seismic
    // terms taken with either sign), with its sign.
    const auto estremo = [](double min, double max) { return std::abs(max) >= std::abs(min) ? max : min; };

    // Base shears: the cut just above the base level's highest node takes
    // everything the storeys above send down.
    const int nodi = sef->NumNodi;
    // Starts at minus infinity so that any node of level 0 replaces it. If there is none the value
    // stays infinite, and the test below skips the base shears.
    double zBase = -std::numeric_limits<double>::infinity();
    for (int i = 1; i <= nodi; ++i)
        if (sef->Nodi[static_cast<std::size_t>(i)].PianoReale == 0)
            zBase = std::max(zBase, static_cast<double>(sef->Nodi[static_cast<std::size_t>(i)].Z));
    const int numSlv = inv.getDatiInviluppi(corlin::TV_SLV);
    const auto valida = [&](int c) { return c >= 1 && c <= numSlv; };
    if (std::isfinite(zBase) && valida(s.Dati.NumCombSismX) && valida(s.Dati.NumCombSismY)) {
        const auto z = static_cast<float>(zBase + 1);
        corlin::TOpzioniSelezione_SC o;
        o.Modo = 0; // the whole model
        const auto taglio = [&](int comb, std::size_t asse) {
            inv.getDatiInviluppoCombSingola(corlin::TV_SLV, comb, una);
            const auto f = inv.getSectCutForceUtente(corlin::TV_SLV, una, {0, 0, z}, {100, 0, z}, {0, 100, z}, o,
                                                     corlin::IE_StrutturaCA)
                               .Famiglia[0];
            // A combination gives two extremes, and the larger in size is kept with its sign: -120
            // and 100 give -120.
            return estremo(f.Min[asse], f.Max[asse]);
        };
        try {
            s.TaglioBaseX = taglio(s.Dati.NumCombSismX, 1);
            s.TaglioBaseY = taglio(s.Dati.NumCombSismY, 2);
            // The flag covers both directions. If the second cut throws, the shear already stored
            // for the first is not used.
            s.HaTagliBase = true;
        } catch (const vantor::EMovra&) {
            s.HaTagliBase = false;
        }
    }

    // Storey displacements, per limit state in its own results.
    std::vector<std::vector<int>> nodiLivello(static_cast<std::size_t>(sef->NumPianiReali));
    for (int i = 1; i <= nodi; ++i) {
        const int l = sef->Nodi[static_cast<std::size_t>(i)].PianoReale;
        if (l >= 0 && l < sef->NumPianiReali)
            nodiLivello[static_cast<std::size_t>(l)].push_back(i);
    }
    const std::array<corlin::TTipoVerifica, 4> tipi = {corlin::TV_SLO, corlin::TV_SLD, corlin::TV_SLV, corlin::TV_SLC};
    for (std::size_t k = 0; k < tipi.size(); ++k) {
        const auto tipo = tipi[k];
        // One combination per direction, found by its leading seismic action. A limit state
        // without both is skipped and keeps no displacements.
        const std::array<int, 2> comb = {CombinazioneGuidataSierc(modello, tipo, 4),
                                         CombinazioneGuidataSierc(modello, tipo, 5)};
        const int num = inv.getDatiInviluppi(tipo);
        if (comb[0] < 1 || comb[1] < 1 || comb[0] > num || comb[1] > num)
            continue;
        // The displacements are gathered apart and moved into s when both directions are complete.
        // A state that fails halfway therefore leaves nothing, and the size comparison in
        // ScriviSezioneIdentificazione sees it as missing.
        std::vector<std::array<double, 2>> sp(nodiLivello.size(), {0.0, 0.0});
        try {
            for (std::size_t d = 0; d < 2; ++d) {
                inv.getDatiInviluppoCombSingola(tipo, comb[d], una);
                for (std::size_t l = 0; l < nodiLivello.size(); ++l) {
                    const auto& nl = nodiLivello[l];
                    // A level without solver nodes has no displacement to
                    // average: it keeps 0.
                    if (nl.empty())
                        continue;
                    std::vector<double> min, max;
                    inv.InviluppoValoriUtente(una, corlin::IE_StrutturaCA, nl.size(), [&](int cond) {
                        std::vector<double> u;
                        u.reserve(nl.size());
                        for (const int n : nl)
                            u.push_back(calcolo.GetCinNodo(n, cond, tipo)[d]);
                        return u;
                    }, min, max);
                    double somma = 0;
                    // The extreme is chosen node by node and then averaged, not the other way
                    // round. Extremes of -1.0 and 1.2 at one node and of -0.8 and 1.0 at another
                    // give (1.2 + 1.0) / 2 = 1.1.
                    for (std::size_t i = 0; i < nl.size(); ++i)
                        somma += estremo(min[i], max[i]);
                    sp[l][d] = somma / static_cast<double>(nl.size());
                }
            }
        } catch (const vantor::EMovra&) {
            continue;
        }
        s.SpostamentiPiani[k] = std::move(sp);
    }
}

// Gives the displacement of a storey for a limit state, trying three sources in order: the value
// recorded at the state, for SLO the one recorded at SLD, and last the end of the curve. origine,
// when given, is written only if a value is found, so the caller has to look at the result first.
// States count SLO, SLD, SLV, SLC from 0.
std::optional<double> SpostamentoPianoPushoverSierc(const TSorgentiSierc::TPushoverSierc& nl, int livello,
                                                    std::size_t stato, TOrigineSpostamentoNL* origine)
{
    if (livello < 0)
        return std::nullopt;
    const auto k = static_cast<std::size_t>(livello);
    // A storey or state outside the recorded table counts as not reached and lets the search go on
    // to the next source.
    const auto registrato = [&](std::size_t st) {
        return k < nl.SpostamentiPiani.size() && st < 4 ? nl.SpostamentiPiani[k][st] : std::nullopt;
    };
    const auto da = [&](TOrigineSpostamentoNL o, std::optional<double> u) {
        if (u && origine)
            *origine = o;
        return u;
    };
    if (const auto u = registrato(stato))
        return da(TOrigineSpostamentoNL::Registrato, u);
    // The push has no operational point of its own: its SLO capacity is
    // the SLD point (the assessment of the bilinear system takes the SLD
    // displacement for both), so the storeys stand where SLD found them.
    if (stato == 0)
        if (const auto u = registrato(1))
            return da(TOrigineSpostamentoNL::PuntoSLD, u);
    // A state the push never reached is assessed at the end of the curve.
    return da(TOrigineSpostamentoNL::FineCurva,
              k < nl.SpostamentiFine.size() ? nl.SpostamentiFine[k] : std::nullopt);
}

// Reads the pushover analysis chosen for each direction and keeps period, participation, base
// shear and storey displacements. For a non-linear calculation the two choices in s.Dati are
// numbers of analyses, not of combinations. A direction with no choice or no stored analysis stays
// with Presente false.
void RaccogliPushoverSierc(const fs::path& nomeCalcolo, TSorgentiSierc& s, const corlin::TSefInput* sef)
{
    // The cells of the stored storey table by state: SLO, SLD, SLV, SLC.
    static const std::size_t celle[4] = {9, 1, 0, 8};
    for (std::size_t d = 0; d < 2; ++d) {
        auto& nl = s.Pushover[d];
        nl = {};
        const int analisi = d == 0 ? s.Dati.NumCombSismX : s.Dati.NumCombSismY;
        corlin::TFeCalcolo_Nl_Dati dati;
        corlin::TDirAnalisiNL dir{};
        // A damaged result file stops with its own Italian reason.
        if (nomeCalcolo.empty() || analisi < 1 || !dati.LeggeDaFile(nomeCalcolo, analisi, dir))
            continue;
        nl.Presente = true;
        nl.Periodo = dati.Risultato.TStar;
        nl.Partecipazione = dati.Risultato.Gamma;
        nl.MassaPrimoModo = dati.Risultato.PercM1;
        // The yield force of the equivalent single-mass system times the participation factor is
        // the base shear of the real structure: 500 with a factor of 1.3 gives 650.
        nl.TaglioBase = static_cast<double>(dati.Risultato.Gamma) * dati.Risultato.FyStar;
        for (const auto& piano : dati.SpostamentiPiani) {
            auto& riga = nl.SpostamentiPiani.emplace_back();
            // Only the states the push reached get a value; the others stay empty, and that is
            // what starts the fallbacks of SpostamentoPianoPushoverSierc.
            for (std::size_t st = 0; st < 4; ++st)
                if (piano[celle[st]].Raggiunto)
                    riga[st] = piano[celle[st]].Valore;
        }
        // The end of the curve: the nodes' last results, averaged per storey
        // along the push as the run averages them on reaching a state (the
        // pushed nodes of the solver input, by their storey).
        if (sef == nullptr)
            continue;
        if (!corlin::DirAnalisiNLValida(static_cast<int>(dir)))
            continue;
        const std::size_t g = corlin::FeCalcolo_Nl_DirAnalisiNL_Info[static_cast<std::size_t>(dir)].DirezioneX != 0 ? 0 : 1;
        // The three lists should describe the same nodes, and the shortest sets the limit so that
        // none is read past its end. Entry 0 is not a node.
        const std::size_t nn = std::min({sef->Nodi.size(), dati.TagNodiNL.size(), dati.ValNodiNL.size()});
        std::vector<double> somma;
        std::vector<int> conta;
        for (std::size_t k = 1; k < nn; ++k) {
            const int piano = sef->Nodi[k].Piano;
            if (dati.TagNodiNL[k] <= 0 || piano < 0)
                continue;
            const auto p = static_cast<std::size_t>(piano);
            if (p >= somma.size()) {
                somma.resize(p + 1, 0.0);
                conta.resize(p + 1, 0);
            }
            somma[p] += dati.ValNodiNL[k][g];
            ++conta[p];
        }
        // A storey without pushed nodes has no mean and stays empty instead of becoming 0, so the
        // writer can tell a missing value from a storey that did not move.
        nl.SpostamentiFine.assign(somma.size(), std::nullopt);
        for (std::size_t p = 0; p < somma.size(); ++p)
            if (conta[p] > 0)
                nl.SpostamentiFine[p] = somma[p] / conta[p];
    }
}

void RaccogliRapportiFlessioneSierc(const nubrel::TInputMovra& modello, TSorgentiSierc& s)
{
    // The ratios as the other regional filing reads them from the same
    // records: one rule for both.
    const auto t = dorarca::EstremiRapportiTravi(modello), p = dorarca::EstremiRapportiPilastri(modello);
    s.HaRapportiFlessione = t.Trovati || p.Trovati;
    if (!s.HaRapportiFlessione)
        return;
    // When one group was not found the other's value is used on both sides, so the bounds of an
    // empty search never enter: with beams alone and t.Max = 0.9 this is max(0.9, 0.9).
    s.RapportoMax = std::max(t.Trovati ? t.Max : p.Max, p.Trovati ? p.Max : t.Max);
    s.RapportoMin = std::min(t.Trovati ? t.Min : p.Min, p.Trovati ? p.Min : t.Min);
}

// Collects everything the writers need; calcolo may be null, and then the parts that depend on it
// stay empty with their flags unset. The order matters: the saved choices come first, then the
// general data with the kind of analysis, then the levels, and the picked members and results at
// the end because they read all of these.
TSorgentiSierc RaccogliSorgentiSierc(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo)
{
    TSorgentiSierc s;
    s.Dati.Legge(checkdata::NomeFileLavoro(".DatiSierc"));
    const auto& dg = modello.DatiGenModello.StrutturaDatiGenerali;
    s.ClasseDuttilita = dg.Codici.ClasseDuttilita;
    s.TipoIntervento = static_cast<uint8_t>(dg.Codici.TipoIntervento);
    const auto& pref = checkdata::PreferenzeVerifiche();
    s.ControlloRegolarita = static_cast<bool>(pref.Varie.ControlloRegolatita_Esegui);
    s.SpessoreGiunto = pref.Varie.SpessoreGiunto;
    s.ValoreLimiteSL = pref.Sld.ValoreLimiteSL;
    // The work's name: the first line of its subject in the report heading.
    s.NomeProgetto = dg.Intestazione.Oggetto[1];
    s.Provincia = dg.Sito.Provincia;
    s.Comune = dg.Sito.Comune;
    s.Normativa = static_cast<uint8_t>(dg.Codici.Normativa);
    s.ClasseUso = dg.Sito.ClasseUso;
    s.Latitudine = dg.Sito.Latitudine;
    s.Longitudine = dg.Sito.Longitudine;
    s.CategoriaSuolo = dg.Sito.CategoriaSuolo;
    s.CategoriaTopografica = dg.Sito.CategoriaTopografica;
    s.VitaNominale = dg.Sito.VitaNominale;
    s.SismaVerticale = dg.Sito.ComponenteVerticale != 0;
    s.Smorzamento = dg.Sito.Smorzamento;
    // Without points of the hazard grid there are no site spectra to compute. The list stays
    // empty, and ScriviSezioneInputSismico writes zeros with its warning.
    if (dg.Sito.NumPuntiGriglia > 0) {
        std::array<nubrel::TSpettroSito, 4> spettri;
        nubrel::TSpettroDM dm;
        modello.DatiGenModello.getValoriSpettro(false, true, nubrel::grav, spettri, dm);
        s.Spettri = SpettriElasticiSierc(spettri);
    }
    {
        const auto f = CercaFondazionePiuProfonda(CandidatiFondazioneSierc(modello), *modello.ColonneStratigrafiche,
                                                  checkdata::PreferenzeVerifiche().Plinti.StratiNs(), s.AvvisiRaccolta);
        s.ProfonditaFondazione = f.Profondita;
        s.HaStratigrafia = f.HaStratigrafia;
        s.StratigrafiaSierc = f.Stratigrafia;
    }
    const auto& aste = modello.GestioneAste;
    for (int p = 0; p <= aste.numPiani(); ++p)
        for (int n = 1; n <= aste.numElementi(p); ++n)
            if (aste.eIsolatore(p, n, modello.EditorTipologie)) {
                // One isolator anywhere in the model is enough, and it also brings SLC into the
                // file. The pendulum shape is tested apart because it selects a different item in
                // section 5.
                s.Isolatori = true;
                const int t = aste.getAstaGlob(aste.getIdGlobale(p, n)).Sezione;
                if (vantor2::FormaTipologia(modello.EditorTipologie.Tipologia(t).Forma) ==
                    vantor2::TFormaTipologia::Pendolo)
                    s.IsolatoriFP = true;
            }
    s.RegolareInAltezza = dg.Sito.DatiQX.Regolare != 0 && dg.Sito.DatiQY.Regolare != 0;

    // The capacity of a linear assessment: the run raised the site's action
    // step by step and kept the last multiplier at which every life-safety
    // check held (the last step when none failed); a linear response scales
    // with the action, so the capacity is that multiplier times the SLV ag.
    if (s.TipoIntervento != 0 && dg.Codici.TipoAnalisi != 2) {
        const fs::path f = checkdata::NomeFileLavoro(".calcolazionePGA");
        if (fs::exists(f)) {
            corlin::TDatiCalcoloPGA pga;
            pga.setNomeFileCalcolo(f.string());
            try {
                const auto r = pga.Leggi();
                if (!r.Lambda.empty()) {
                    // A multiplier of 0.8 on a site acceleration of 0.25 gives a capacity of 0.20.
                    // If the file has no steps, or cannot be read, the flag stays false and zero
                    // is written.
                    s.CapacitaPGA = r.MoltiplicatoreCapacita(0) * dg.Sito.Pericolosita[3].ag;
                    s.HaCapacitaPGA = true;
                }
            } catch (const std::exception&) {
                s.AvvisiRaccolta.push_back("Input sismico: risultati della valutazione della PGA non leggibili, "
                                           "accelerazione sopportabile a zero.");
            }
        }
    }

    s.TipoAnalisi = dg.Codici.TipoAnalisi;
    s.CentroModale = dg.Sito.CentroModale;
    s.qX = dg.Sito.qX;
    s.qY = dg.Sito.qY;
    s.EccentricitaAccidentale = dg.Sito.EccentricitaAccidentale;

    // The model keeps no plan-regularity flag of its own: the outcome of the
    // structure's regularity check stands for it, read as the general report
    // reads it. A run without the check, or on a site with no seismic zone,
    // leaves a record with no finding; a record the check stamp refuses
    // belongs to another run. Either way the regularity is not known: the
    // file says "not regular" (it never claims what no check found), the
    // log and the module page say it is not known.
    s.RegolaritaPianta = ovrum::RegolaritaPiantaDelleVerifiche(modello, checkdata::NomeFileTmp());
    s.HaStruCA = s.RegolaritaPianta >= 0;
    // The detailed record is read only when the outcome is known, so a record refused there does
    // not reach sections 8 and 9.
    if (s.HaStruCA)
        s.DatiStruCASierc.Legge(checkdata::NomeFileLavoro(checks::SuffissoCtrlStru));
    s.RegolareInPianta = s.RegolaritaPianta == 1;
    if (!s.HaStruCA)
        s.AvvisiRaccolta.push_back(AvvisoRegolaritaPiantaNonNota);

    const corlin::TSefInput* sef = calcolo != nullptr ? calcolo->GetPSefInput() : nullptr;
    // Levels exist only with a calculation. Without one Piani stays empty, and the sections on
    // geometry and identification are written without values.
    if (sef != nullptr && sef->NumPianiReali > 0) {
        s.NumLivelli = sef->NumPianiReali;
        s.Piani.assign(static_cast<std::size_t>(sef->NumPianiReali), {});
        const auto pianoNodiSierc = CostruisciMatriceLivelliNodi(modello, sef);
        s.AltezzaEdificio = IngombroEdificio(modello, pianoNodiSierc, s.Dati.NumPianiInt);
        const auto dati = PianiDelCalcolo(*sef, *calcolo);
        for (std::size_t l = 0; l < s.Piani.size(); ++l) {
            auto& pp = s.Piani[l];
            pp.HaNodi = GeometriaPiano(modello, pianoNodiSierc, static_cast<int>(l), pp.QuotaMedia, pp.Lx, pp.Ly);
            // Level 0 is the base: it gets its height and plan size from the nodes but no mass or
            // stiffness. The second bound covers a calculation that gives fewer storeys than there
            // are levels.
            if (l >= 1 && l < dati.size()) {
                const auto& d = dati[l];
                pp.Massa = d.Massa;
                pp.KX = d.KX;
                pp.KY = d.KY;
                pp.KT = d.KT;
                pp.CMx = d.CentroMasse.X;
                pp.CMy = d.CentroMasse.Y;
                pp.CRx = d.CentroRigidezze.X;
                pp.CRy = d.CentroRigidezze.Y;
            }
        }
    }

    if (sef != nullptr && calcolo != nullptr && s.TipoAnalisi == 1) {
        // The modes of the life-safety check kind; a run without it has none.
        try {
            if (calcolo->GetNumModi(0) > 0) {
                calcolo->getPrimiPeriodi(0, s.PeriodoX, s.PeriodoY);
                const auto modi = calcolo->GetDatiModi(0);
                // The list of modes starts at 1. HaModi is set after the loop, so an error while
                // reading leaves no modes and the flag unset, and the section reports a count of
                // 0.
                for (std::size_t i = 1; i < modi.Modi.size(); ++i) {
                    const auto& m = modi.Modi[i];
                    s.Modi.push_back({m.Periodo, m.MassaPerc[0], m.MassaPerc[1], m.MassaPerc[5]});
                }
                s.HaModi = true;
            }
        } catch (const vantor::EMovra&) {
            s.Modi.clear();
        }
    }

    // Loads and combinations.
    {
        s.CondizioniUtente = dg.Azioni.NumAzioniUtente > 0;
        const auto g = modello.DatiGenModello.getCoeffParziali(0, 0);
        s.GammaG1 = g.G1ns;
        s.GammaG2 = g.G2ns;
        s.GammaQ = g.Qns;
        const bool valutazione = s.TipoIntervento != 0;
        // A combination counts as active when at least one check, of the listed kinds and groups,
        // uses it in the preferences. The three flags end up beside the coefficient tables in
        // section 6.
        const auto attiva = [&](int condizione) {
            for (const int tipo : {0, 1, 3, 6, 7, 8, 9})
                for (const int gruppo : {0, 1, 2})
                    if (checkdata::VerificaAttivaDaPreferenze(tipo, condizione, gruppo, valutazione))
                        return true;
            return false;
        };
        s.CombRara = attiva(0);
        s.CombFrequente = attiva(1);
        s.CombQuasiPermanente = attiva(2);
    }
    if (sef != nullptr && sef->NumPianiReali > 0) {
        const auto pianoNodiSierc = CostruisciMatriceLivelliNodi(modello, sef);
        s.CarichiPiani = CarichiSolaiPerLivello(modello, pianoNodiSierc, sef->NumPianiReali);
        // The storey weights the report's table prints and the centres
        // viewer shows; a calculation stored without them keeps the floors'.
        if (sef->PesoG.size() == static_cast<std::size_t>(sef->NumPianiReali)) {
            PesiPianiNeiCarichi(s.CarichiPiani, sef->PesoG,
                                LunghezzePesiPropriPerLivello(modello, pianoNodiSierc, sef->NumPianiReali),
                                s.AvvisiRaccolta);
            s.HaPesiPiani = true;
        }
        s.CategorieUso = CategorieUsoPerLivello(modello, pianoNodiSierc, sef->NumPianiReali);
        // Levels count from 0, so the roof is the last one, NumPianiReali - 1.
        s.NeveCopertura = NeveDelLivello(modello, pianoNodiSierc, sef->NumPianiReali - 1);
    }
    // Foundations.
    {
        const auto f = report::FondazioniModello(modello);
        s.FondTravi = f.Asta;
        s.FondPlatea = f.Platea;
        s.FondDirette = f.Diretta;
        s.FondPali = f.Pali;
        s.TraviCollegamento = PresenzaTraviCollegamento(modello);
    }

    s.HaPareti = ElencoPareteCA(s.PareteCA);

    // The infills' stiffness. A non-linear static analysis of a building
    // with walls and without the struts in its model gives none: the
    // section keeps its storeys at zero.
    if (sef != nullptr && sef->NumPianiReali > 0) {
        s.HaTamponature = true;
        const bool senzaPuntoni = dg.Opzioni.BielleTamponamenti == 0 && s.TipoAnalisi == 2 &&
                                  modello.Muri.getNumElemsGlob() > 0;
        if (senzaPuntoni) {
            // Zero stiffness for each level keeps the section's rows in place, unlike a missing
            // calculation, which leaves the section without values.
            s.Tamponature.assign(static_cast<std::size_t>(sef->NumPianiReali), {});
            s.AvvisiRaccolta.push_back("Tamponature: analisi statica non lineare con pareti senza bielle dei "
                                       "tamponamenti nel modello, rigidezze a zero.");
        } else {
            s.Tamponature =
                CalcolaRigidezzeTamponamenti(PuntoniTamponamentiSierc(modello, *calcolo), sef->NumPianiReali);
        }
    }

    RaccogliElementiSceltiSierc(modello, calcolo, s);
    RaccogliRapportiFlessioneSierc(modello, s);
    // The two kinds of results exclude each other: the linear reader treats the saved choices as
    // combination numbers, the pushover reader as analysis numbers, so the wrong one would read
    // unrelated data.
    if (sef != nullptr && calcolo != nullptr && s.TipoAnalisi != 2)
        RaccogliRisultatiIdentificazioneSierc(modello, *calcolo, s);
    if (calcolo != nullptr && s.TipoAnalisi == 2)
        RaccogliPushoverSierc(calcolo->getNomeFileCalcolo(), s, calcolo->GetPSefInput());
    return s;
}

} // namespace sierc
