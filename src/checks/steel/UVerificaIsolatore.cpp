#include "checks/steel/UVerificaIsolatore.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "checkdata/preparation/UElemsAsteVerif.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

constexpr double SentinellaIso = 100000.0;

// Coefficients are kept to two decimals, as the device data are.
float CoefIso(double capacita, double domanda)
{
    if (domanda == 0)
        return static_cast<float>(SentinellaIso);
    return static_cast<float>(std::fabs(std::round(capacita / domanda * 100.0) / 100.0));
}

double Arrotonda2Iso(double v) { return std::round(v * 100.0) / 100.0; }

} // namespace

double AreaIsolatore(const checkdata::TDatiIso& d)
{
    switch (d.Tipo) {
    case 1:
    case 3: return static_cast<double>(d.Bx) * d.By;
    case 2:
    case 4:
    case 5: return std::numbers::pi * d.D * d.D / 4.0;
    default: return 0.0;
    }
}

double SpessoreGommaIsolatore(const checkdata::TDatiIso& d)
{
    const double ti = d.ti, n = d.ni;
    if (Arrotonda2Iso(ti) <= 3.0)
        return n * ti / 10.0;
    return (n - 2.0) * ti / 10.0 + 2.0 * 1.4 * ti / 10.0;
}

void FattoriFormaIsolatore(const checkdata::TDatiIso& d, float& S1, float& S2x, float& S2y)
{
    S1 = S2x = S2y = 0;
    const double te = SpessoreGommaIsolatore(d), ti = d.ti / 10.0;
    // Thick layers count the two outer ones apart: at least two of them.
    const int minimo = Arrotonda2Iso(d.ti) <= 3.0 ? 1 : 2;
    if (!(te > 0) || !(ti > 0) || d.ni < minimo)
        throw vantor::EMovra("Isolatore senza strati di gomma: spessore degli strati o numero degli strati nullo");
    if (d.Tipo == 1) {
        S2x = static_cast<float>(d.Bx / te);
        S2y = static_cast<float>(d.By / te);
        S1 = static_cast<float>(static_cast<double>(d.Bx) * d.By / (2.0 * (d.Bx + d.By) * ti));
    } else if (d.Tipo == 2) {
        S2x = S2y = static_cast<float>(d.D / te);
        S1 = static_cast<float>((std::numbers::pi * d.D * d.D / 4.0) / (std::numbers::pi * d.D * ti));
    }
}

void VerificaTensioniIsolatori(const checkdata::TDatiIso& d, checkdata::TOutIso& o, const TOpzioniVerificaIsolatori& opz)
{
    const double area = AreaIsolatore(d);
    const double ft = opz.TrazioneAutomatica ? std::min(10.0, 2.0 * d.Gdin) * area : opz.TrazioneUtente;
    // Collapse state.
    const double nu = d.NdmaxSLU;
    o.CoeffSicCarVSLU = static_cast<float>(SentinellaIso);
    o.CodeCarVSLU = 0;
    if (nu < 0) {
        o.CoeffSicCarVSLU = CoefIso(d.CarVMaxSLU, nu);
        o.CarVMaxSLU = d.CarVMaxSLU;
        o.CodeCarVSLU = std::fabs(opz.CoefSicSlu * nu) > d.CarVMaxSLU ? 2 : 0;
    } else if (nu > 0) {
        o.CoeffSicCarVSLU = CoefIso(ft, nu);
        o.CarVMaxSLU = static_cast<float>(ft);
        o.CodeCarVSLU = nu > ft ? 1 : 0;
    }
    // Service state: no tension is allowed.
    const double ne = d.NdmaxSLE;
    o.CoeffSicCarVSLE = static_cast<float>(SentinellaIso);
    o.CodeCarVSLE = 0;
    if (ne < 0) {
        o.CoeffSicCarVSLE = CoefIso(d.CarVMaxSLE, ne);
        o.CodeCarVSLE = std::fabs(opz.CoefSicSle * ne) > d.CarVMaxSLE ? 2 : 0;
    } else if (ne > 0) {
        o.CoeffSicCarVSLE = 0;
        o.CodeCarVSLE = 1;
    }
    o.CoeffSicSoSLU = o.CoeffSicSoSLE = static_cast<float>(SentinellaIso);
    o.CodeSoSLU = o.CodeSoSLE = 0;
    if (d.Tipo == 3)
        return;
    o.SoDmaxAmplSLU = static_cast<float>(opz.AmplificaSpostamento * d.SodmaxSLU);
    if (o.SoDmaxAmplSLU != 0) {
        o.CoeffSicSoSLU = CoefIso(d.SoMaxSLU, o.SoDmaxAmplSLU);
        o.CodeSoSLU = d.SoMaxSLU < o.SoDmaxAmplSLU ? 3 : 0;
    }
    o.SoDmaxAmplSLE = d.SodmaxSLE;
    if (o.SoDmaxAmplSLE != 0) {
        o.CoeffSicSoSLE = CoefIso(d.SoMaxSLE, o.SoDmaxAmplSLE);
        o.CodeSoSLE = d.SoMaxSLE < o.SoDmaxAmplSLE ? 3 : 0;
    }
}

void VerificaIsolatori(const checkdata::TDatiIso& d, checkdata::TOutIso& o)
{
    if (d.Tipo != 1 && d.Tipo != 2)
        return;
    const double N = d.NdmaxSLU, dE = d.SodmaxSLU;
    const double te = SpessoreGommaIsolatore(d);
    if (!(te > 0) || !(d.S1 > 0) || !(d.Gdin > 0) || !(d.ti > 0) || !(d.ts > 0))
        throw vantor::EMovra("Isolatore elastomerico con dati incompleti: strati, piastre, fattore di forma o modulo G "
                             "nulli");
    double Ar = 0, g = 0, lato = 0;
    const bool circolare = d.Tipo == 2;
    if (circolare) {
        const double r = dE / d.D;
        const double delta = std::fabs(r) <= 1.0 ? 2.0 * std::acos(std::fabs(r)) : 0.0;
        Ar = static_cast<double>(d.D) * d.D * (delta - std::sin(delta)) / 4.0;
        g = 3.0 * std::hypot(d.rfxdmaxSLU, d.rfydmaxSLU) * d.D * d.D / 4.0;
        lato = d.D;
    } else {
        const double ax = d.Bx - std::fabs(d.SodxSLU), ay = d.By - std::fabs(d.SodySLU);
        Ar = ax > 0 && ay > 0 ? ax * ay : 0.0;
        g = static_cast<double>(d.Bx) * d.Bx * std::fabs(d.rfxdmaxSLU) +
            static_cast<double>(d.By) * d.By * std::fabs(d.rfydmaxSLU);
        lato = std::min(static_cast<double>(d.Bx), static_cast<double>(d.By));
    }
    if (!(Ar > 0)) {
        // The bearing has no overlap left: every check that rests on it fails.
        o.CodeSigM = 6;
        o.CodeInst = 14;
        o.CodeDefT1 = o.CodeDefT2 = o.CodeDefT3 = o.CodeDefT4 = 11;
        o.CoeffSicDefT = 5;
        o.CoeffSicSigM = o.CoeffSicInst = 0;
        return;
    }
    // Steel inserts.
    const double ti = d.ti / 10.0, ts = d.ts / 10.0;
    o.sigS = static_cast<float>(1.3 * N * (2.0 * ti) / (Ar * ts));
    if (N < 0) {
        o.CoeffSicSigM = CoefIso(d.fyk, o.sigS);
        o.CodeSigM = o.CoeffSicSigM < 1.0f ? 5 : 0;
    } else if (N == 0) {
        o.CoeffSicSigM = static_cast<float>(SentinellaIso);
        o.CodeSigM = 0;
    } else {
        o.CoeffSicSigM = 0;
        o.CodeSigM = 4;
    }
    // Shear strains.
    const double gc = std::fabs(1.5 * N / (Ar * d.S1 * d.Gdin));
    const double gs = std::fabs(dE / te);
    const double ga = std::fabs(g / (te * 2.0 * ti));
    const double gt = std::fabs(gc + gs + ga);
    o.gamC = static_cast<float>(gc);
    o.gamS = static_cast<float>(gs);
    o.gamA = static_cast<float>(ga);
    o.gamT = static_cast<float>(gt);
    o.CodeDefT1 = Arrotonda2Iso(gt) > 5.0 ? 7 : 0;
    o.CodeDefT2 = Arrotonda2Iso(gs) > 2.0 ? 8 : 0;
    o.CodeDefT3 = Arrotonda2Iso(gs) > Arrotonda2Iso(d.gamStar / 1.5) ? 9 : 0;
    o.CodeDefT4 = Arrotonda2Iso(d.gamStar) > 3.0 ? 10 : 0;
    // Buckling.
    const double vcr = Ar * d.Gdin * d.S1 * lato / te;
    o.CarVcrit = static_cast<float>(vcr);
    if (N < 0) {
        o.CoeffSicInst = CoefIso(vcr, N);
        o.CodeInst = o.CoeffSicInst < 2.0f ? 13 : 0;
    } else if (N == 0) {
        o.CoeffSicInst = static_cast<float>(SentinellaIso);
        o.CodeInst = 0;
    } else {
        o.CoeffSicInst = 0;
        o.CodeInst = 12;
    }
}

std::string TestoEsitoVerificaIsolatore(int codice)
{
    static const char* const testi[] = {
        "Verifica superata.",
        "Verifica di resistenza a sforzo assiale (trazione) non superata.",
        "Verifica di resistenza a sforzo assiale (compressione) non superata.",
        "Verifica a spostamento orizzontale non superata.",
        "Verifica delle tensioni sugli inserti non superata. Isolatore in trazione.",
        "Verifica delle tensioni sugli inserti non superata (s<1).",
        "Verifica delle tensioni sugli inserti non superata. Area ridotta efficace non sufficiente.",
        "Verifica deformazione di taglio non superata. Valore totale maggiore di 5.",
        "Verifica deformazione di taglio non superata. Valore elastomero maggiore di 2.",
        "Verifica deformazione di taglio non superata. Valore totale maggiore del massimo raggiunto nelle prove.",
        "Verifica deformazione di taglio non superata. Valore massimo raggiunto nelle prove maggiore di 3.",
        "Verifica deformazione di taglio non superata. Area ridotta efficace non sufficiente.",
        "Verifica di instabilità non effettuata. Isolatore in trazione.",
        "Verifica di instabilità non superata (s<2).",
        "Verifica di instabilità non superata. Area ridotta efficace non sufficiente.",
    };
    if (codice < 0 || codice > 14)
        return "";
    return testi[codice];
}

void EseguiVerificaIsolatore(checkdata::TColonna& c, const checkdata::TDatiIso& tipo, const TDemandaIsolatore& dem,
                             const TOpzioniVerificaIsolatori& opz, bool avanzate)
{
    const std::string chi = "Isolatore del filo " + std::to_string(c.Filo);
    if (tipo.Tipo < 1 || tipo.Tipo > 5)
        throw vantor::EMovra(chi + ": la sezione non indica il tipo di isolatore");
    checkdata::TDatiIso d = tipo;
    if (!(d.CarVMaxSLU > 0) || !(d.CarVMaxSLE > 0))
        throw vantor::EMovra(chi + ": carico verticale massimo del dispositivo non indicato");
    const bool scivolatore = d.Tipo == 3;
    if (!scivolatore && (!(d.SoMaxSLU > 0) || !(d.SoMaxSLE > 0)))
        throw vantor::EMovra(chi + ": spostamento massimo del dispositivo non indicato");
    d.NdmaxSLU = static_cast<float>(dem.NdmaxSLU);
    d.NdmaxSLE = static_cast<float>(dem.NdmaxSLE);
    if (!scivolatore) {
        d.SodxSLU = static_cast<float>(std::fabs(dem.SodxSLU));
        d.SodySLU = static_cast<float>(std::fabs(dem.SodySLU));
        // Copies: the record is packed, its fields may not be bound by reference.
        d.SodmaxSLU = std::max(static_cast<float>(d.SodxSLU), static_cast<float>(d.SodySLU));
        d.SodmaxSLE = static_cast<float>(std::fabs(dem.SodmaxSLE));
        d.rfxdmaxSLU = static_cast<float>(std::fabs(dem.RotX));
        d.rfydmaxSLU = static_cast<float>(std::fabs(dem.RotY));
    } else {
        d.SodxSLU = d.SodySLU = d.SodmaxSLU = d.SodmaxSLE = d.rfxdmaxSLU = d.rfydmaxSLU = 0;
    }
    avanzate = avanzate && (d.Tipo == 1 || d.Tipo == 2);
    const bool elastomerico = (d.Tipo == 1 || d.Tipo == 2) && d.ti > 0;
    if (elastomerico || avanzate) {
        float S1 = 0, S2x = 0, S2y = 0;
        FattoriFormaIsolatore(d, S1, S2x, S2y);
        d.S1 = S1;
        d.S2x = S2x;
        d.S2y = S2y;
    }
    checkdata::TOutIso o{};
    VerificaTensioniIsolatori(d, o, opz);
    if (avanzate)
        VerificaIsolatori(d, o);
    c.Mat_ME.InIso = d;
    c.Mat_ME.OutIso = o;
    c.EsitoVerifica = c.EsitoVerifiche(false, false) ? checkdata::EV_OK : checkdata::EV_KO;
}

// ---------------------------------------------------------------------------
// The checker of the run.

namespace {

// Device data of the section type; values the model's section does not
// hold (capacities, layers, test strain) are kept from the record's data.
checkdata::TDatiIso DatiTipoIsolatore(const checkdata::TColonna& c, const nubrel::TInputMovra& m, bool& pendolo)
{
    const std::string chi = "Isolatore del filo " + std::to_string(c.Filo);
    if (c.Tipologia < 1 || c.Tipologia > m.EditorTipologie.numTipologie())
        throw vantor::EMovra(chi + ": tipologia di sezione " + std::to_string(c.Tipologia) + " inesistente");
    const vantor2::TSezione& s = m.EditorTipologie.Tipologia(c.Tipologia);
    checkdata::TDatiIso d = c.Mat_ME.InIso;
    pendolo = false;
    if (vantor2::FormaTipologia(s.Forma) == vantor2::TFormaTipologia::Isolatore) {
        const auto t = vantor2::DatiIsolatore(s);
        if (t.Tipo > 4)
            throw vantor::EMovra(chi + ": tipo di isolatore " + std::to_string(t.Tipo) + " non previsto");
        d.Tipo = static_cast<uint8_t>(t.Tipo + 1);
        d.Bx = s.D[1];
        d.By = t.Tipo == 1 ? s.D[1] : s.D[2];
        d.D = s.D[1];
        d.Es = t.E;
        d.KeqX = t.K1;
        d.KeqY = t.K2;
        if (t.G > 0)
            d.Gdin = t.G;
    } else if (vantor2::FormaTipologia(s.Forma) == vantor2::TFormaTipologia::Pendolo) {
        const auto t = vantor2::DatiIsolatore(s);
        pendolo = true;
        d.Tipo = 2;
        d.Bx = d.By = d.D = s.D[1];
        d.SoMaxSLU = d.SoMaxSLE = t.Spostamento;
        if (t.Carico > 0 && !(d.CarVMaxSLU > 0)) {
            d.CarVMaxSLU = t.Carico;
            d.CarVMaxSLE = t.Carico;
        }
        d.Es = d.KeqX = d.KeqY = d.CSmorz = 0;
        d.ti = d.ts = d.fyk = d.gamStar = d.S1 = d.S2x = d.S2y = 0;
        d.ni = 0;
    } else {
        throw vantor::EMovra(chi + ": la sezione \"" + s.Nome + "\" non è un isolatore");
    }
    if (d.Tipo == 2 && !pendolo)
        d.Bx = d.By = d.D;
    if (d.Tipo >= 4) {
        d.ti = d.ts = d.fyk = d.gamStar = d.S1 = d.S2x = d.S2y = 0;
        d.ni = 0;
    }
    if (!(d.Bx > 0) || !(d.By > 0))
        throw vantor::EMovra(chi + ": dimensioni in pianta della sezione \"" + s.Nome + "\" nulle");
    return d;
}

TDemandaIsolatore DomandaIsolatore(const checkdata::TColonna& c, TRisorseVerifica& r, bool scivolatore)
{
    const auto& sef = *r.Calcolo().GetPSefInput();
    checkdata::TElemsAsteVerif el;
    checkdata::RiempiElemsAsteVerifColonna(sef, checkdata::AsteModelloDaSef(r.Modello, sef), c.Aste, el);
    if (el.Num < 1 || el.IndSef.empty())
        throw vantor::EMovra("Isolatore del filo " + std::to_string(c.Filo) + ": nessuna asta nel calcolo");
    auto& inv = r.Inviluppo();
    // Without collapse-state combinations the device has no demand to meet:
    // checking it against nothing would pass it in silence.
    if (inv.getDatiInviluppi(corlin::TV_SLC) < 1)
        throw ENonVerificabile("nessuna combinazione allo SLC nel calcolo: isolatore del filo " +
                               std::to_string(c.Filo) + " non verificato");
    TDemandaIsolatore dem;
    const auto normale = [&](corlin::TTipoVerifica tipo, double& campo) {
        if (inv.getDatiInviluppi(tipo) < 1)
            return;
        for (int32_t asta : el.IndSef) {
            const auto dg = inv.GetDiagAsta(asta, tipo, 4, nullptr, 1.0);
            for (const auto* b : {&dg.Min, &dg.Max})
                for (const auto& v : b->Valori)
                    campo = vantor::Matematica::MaxAbsSgn(campo, v[3]);
        }
    };
    // The solver may hold no collapse-state results (it solves them only
    // when the model asks for them): the device is then left unchecked,
    // with the reason, never checked against a smaller demand.
    try {
        normale(corlin::TV_SLC, dem.NdmaxSLU);
    } catch (const vantor::EFileDanneggiato&) {
        throw;
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const vantor::EMovra& e) {
        throw ENonVerificabile("risultati allo SLC non disponibili per l'isolatore del filo " + std::to_string(c.Filo) +
                               " (" + e.what() + ")");
    }
    for (auto t : {corlin::TV_SLE_Rara, corlin::TV_SLE_Frequente, corlin::TV_SLE_QuasiPermanente})
        normale(t, dem.NdmaxSLE);
    if (scivolatore)
        return dem;
    // The relative displacement of the two ends, bounded from the node
    // envelopes (the extremes of both ends taken together): never less than
    // the displacement of any single combination.
    const auto& a0 = sef.Aste.at(static_cast<std::size_t>(el.IndSef.front()));
    const auto& a1 = sef.Aste.at(static_cast<std::size_t>(el.IndSef.back()));
    const int nodoA = a0.NodoI, nodoB = a1.NodoJ;
    const auto relativo = [&](corlin::TTipoVerifica tipo, double& dx, double& dy, double* rx, double* ry) {
        if (inv.getDatiInviluppi(tipo) < 1)
            return;
        const auto cin = inv.getCinNodi(tipo, 4);
        const auto& p = cin.at(static_cast<std::size_t>(nodoA));
        const auto& q = cin.at(static_cast<std::size_t>(nodoB));
        const auto diff = [&](std::size_t k) {
            return std::max(std::fabs(p.Max[k] - q.Min[k]), std::fabs(p.Min[k] - q.Max[k]));
        };
        dx = std::max(dx, diff(0));
        dy = std::max(dy, diff(1));
        if (rx && ry) {
            for (const auto* n : {&p, &q}) {
                *rx = std::max({*rx, std::fabs(n->Min[3]), std::fabs(n->Max[3])});
                *ry = std::max({*ry, std::fabs(n->Min[4]), std::fabs(n->Max[4])});
            }
        }
    };
    relativo(corlin::TV_SLC, dem.SodxSLU, dem.SodySLU, &dem.RotX, &dem.RotY);
    double sx = 0, sy = 0;
    for (auto t : {corlin::TV_SLE_Rara, corlin::TV_SLE_Frequente, corlin::TV_SLE_QuasiPermanente})
        relativo(t, sx, sy, nullptr, nullptr);
    dem.SodmaxSLE = std::max(sx, sy);
    return dem;
}

} // namespace

bool VerificaColonnaIsolatoreModello(checkdata::TColonna& c, TRisorseVerifica& r)
{
    bool pendolo = false;
    const checkdata::TDatiIso tipo = DatiTipoIsolatore(c, r.Modello, pendolo);
    const auto dem = DomandaIsolatore(c, r, tipo.Tipo == 3);
    const auto& pref = checkdata::PreferenzeVerifiche().Slu.IsolatoreSismico;
    const vantor::TNormativa norma = r.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    TOpzioniVerificaIsolatori opz;
    bool avanzate = false;
    if (norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018) {
        opz.TrazioneAutomatica = pref.TrazMaxAuto;
        opz.TrazioneUtente = pref.ValUtenteTraz;
        // A factor below 1 would let a device carry more than its
        // capacity: such a preference counts as not given.
        opz.CoefSicSlu = pref.CoefSicNsism >= 1.0f ? pref.CoefSicNsism : 1.5;
        opz.CoefSicSle = pref.CoefSicNEse >= 1.0f ? pref.CoefSicNEse : 1.5;
        opz.AmplificaSpostamento = pref.AmplificaSpost20 ? 1.2 : 1.0;
        avanzate = pref.EseguiVerifica3274;
    } else {
        opz.TrazioneAutomatica = false;
        opz.TrazioneUtente = 0;
        opz.CoefSicSlu = opz.CoefSicSle = 1.5;
        opz.AmplificaSpostamento = 1.2;
    }
    EseguiVerificaIsolatore(c, tipo, dem, opz, avanzate && tipo.Tipo < 3 && !pendolo);
    return c.EsitoVerifica == checkdata::EV_OK;
}

} // namespace checks
