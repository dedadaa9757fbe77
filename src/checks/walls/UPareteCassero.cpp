#include "checks/walls/UPareteCassero.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/sections/USezioniPressoflessione.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

constexpr double GrandeCass = 100000.0;
constexpr double TolCass = 1e-9;

double AreaBarraCass(double fi) { return std::numbers::pi * (fi / 20.0) * (fi / 20.0); }

bool FinitoCass(double v) { return std::isfinite(v); }

double CoeffCass(double resistenza, double domanda)
{
    return std::fabs(domanda) > 0 ? resistenza / std::fabs(domanda) : GrandeCass;
}

// The cores of the whole pattern over [0, Lw], in order, unclipped by
// pieces; `centri` their centres (a cut core keeps the centre of the whole
// one: its bar lies where the block would have had it).
void NucleiPatternCass(const TGeometriaBloccoCassero& g, double Lw, std::vector<TTrattoCassero>& nuclei,
                       std::vector<double>& centri)
{
    nuclei.clear();
    centri.clear();
    const double M = g.Modulo, c = g.Anima, n1 = g.Nucleo;
    if (!(M > 0) || !(Lw > 0))
        return;
    const int n = static_cast<int>(std::floor(Lw / M + TolCass));
    const double z0 = std::max(0.0, (Lw - n * M) / 2);
    auto aggiungi = [&](double a, double b, double lo, double hi) {
        const double ca = (a + b) / 2;
        a = std::max(a, lo);
        b = std::min(b, hi);
        if (b - a > TolCass) {
            nuclei.push_back({a, b});
            centri.push_back(ca);
        }
    };
    // The cut block at the start continues the pattern leftward from z0.
    if (z0 > TolCass) {
        aggiungi(z0 - 2 * c - 2 * n1, z0 - 2 * c - n1, 0, z0);
        aggiungi(z0 - c - n1, z0 - c, 0, z0);
    }
    for (int m = 0; m < n; ++m) {
        const double x = z0 + m * M;
        aggiungi(x + c, x + c + n1, 0, Lw);
        aggiungi(x + 2 * c + n1, x + 2 * c + 2 * n1, 0, Lw);
    }
    if (z0 > TolCass) {
        const double x = Lw - z0;
        aggiungi(x + c, x + c + n1, x, Lw);
        aggiungi(x + 2 * c + n1, x + 2 * c + 2 * n1, x, Lw);
    }
}

// [a, b] less the spans `fori`.
std::vector<TTrattoCassero> SottraiForiCass(TTrattoCassero t, const std::vector<TTrattoCassero>& fori)
{
    std::vector<TTrattoCassero> v{t};
    for (const auto& f : fori) {
        std::vector<TTrattoCassero> w;
        for (const auto& p : v) {
            if (f.second <= p.first || f.first >= p.second) {
                w.push_back(p);
                continue;
            }
            if (f.first - p.first > TolCass)
                w.push_back({p.first, f.first});
            if (p.second - f.second > TolCass)
                w.push_back({f.second, p.second});
        }
        v = std::move(w);
    }
    return v;
}

struct TFlessioneCass {
    bool Valida = false;
    double NRd = 0, MRd = 0, Coeff = 0;
};

TFlessioneCass FlessioneCass(double N, double M, const quarnet::TSezioneNew& sez, double fcd, double fyd, double Es,
                             double epsC2, double epsCu, double epsUd, bool elastico = false)
{
    TFlessioneCass f;
    quarnet::TRisultatoFlessione r;
    const double aM = std::fabs(M);
    if (elastico)
        Ver_FlexCompRetta_VEl(N, aM, {fcd, epsC2, epsCu, fyd, Es, epsUd, 1.0}, sez, 1.0, r);
    else
        quarnet::VerSez_FlexCompRetta_B(N, aM, epsC2, epsCu, Es, epsUd, fcd, fyd, 1.0, sez, 1.0, false, r);
    f.Valida = r.Esito == quarnet::EsitoSezioneOk && FinitoCass(r.CoeffSicurezza) && FinitoCass(r.MRd);
    if (!f.Valida)
        return f;
    f.NRd = r.NRd;
    f.MRd = std::fabs(r.MRd);
    f.Coeff = aM > 0 ? r.CoeffSicurezza : GrandeCass;
    return f;
}

// The least even diameter whose area is 0.2 % of two webs' openings (mm).
int DiametroAnimeCass(const TGeometriaBloccoCassero& g)
{
    const double a = g.AperturaA * 10, b = g.AperturaB * 10; // mm
    int d = static_cast<int>(std::floor(std::sqrt(4 * (0.002 * a * 2 * b) / std::numbers::pi)));
    if (d % 2 != 0)
        ++d;
    return d;
}

} // namespace

std::string TestoCodicePareteCassero(uint8_t codice)
{
    switch (codice) {
    case CodCasseroBlocco:
        return "Parete a blocchi cassero: dati del blocco non validi (dimensioni, nuclei di calcestruzzo o diametri "
               "ammessi): verifica non eseguibile.";
    case CodCasseroSenzaNuclei:
        return "Parete a blocchi cassero: maschio senza nuclei di calcestruzzo armati nella sua lunghezza: verifica "
               "non eseguibile.";
    case CodCasseroAltezzaTrave:
        return "Parete a blocchi cassero: altezza dell'architrave o della fascia non valida (valore non numerico: "
               "contorno della parete o delle aperture da correggere): verifica non eseguibile.";
    case CodCasseroSforzo40:
        return "La sollecitazione di compressione eccede il 40% della resistenza massima a compressione della "
               "sezione di solo calcestruzzo";
    case CodCasseroSforzo25:
        return "La sollecitazione di compressione eccede il 25% della resistenza massima a compressione della "
               "sezione di solo calcestruzzo";
    default: break;
    }
    return "";
}

bool PareteCassero(const nubrel::TInputMovra& m, const nubrel::TMur& w, vantor2::TBloccoCassero* blocco)
{
    if (w.TipoMateriale != 0 || w.TipoMuraturaArmata < 1 || w.TipoMuraturaArmata > m.TipiMuraturaArmata.numTipi())
        return false;
    const auto& t = m.TipiMuraturaArmata.get_tipo(w.TipoMuraturaArmata);
    if (t.Tipo != vantor2::TTipoMuraturaArmata::TipoBloccoCassero)
        return false;
    if (blocco)
        *blocco = t.Cassero;
    return true;
}

double NucleoCalcestruzzoBloccoCassero(const vantor2::TBloccoCassero& b)
{
    return (static_cast<double>(b.L) - 2.0 * b.IsoLung) * 0.1 / 3.0;
}

uint8_t GeometriaBloccoCassero(const vantor2::TBloccoCassero& b, TGeometriaBloccoCassero& g, std::string* perche)
{
    g = TGeometriaBloccoCassero{};
    auto rifiuta = [&](const char* t) {
        if (perche)
            *perche = t;
        return CodCasseroBlocco;
    };
    if (!b.Definito())
        return rifiuta("dati del blocco non definiti nella tipologia");
    if (b.T <= 0)
        return rifiuta("spessore del blocco nullo");
    if (b.L <= 0 || b.IsoLung <= 0)
        return rifiuta("blocco senza nuclei di calcestruzzo");
    if (b.I < 0 || b.S <= 0)
        return rifiuta("altezza del corso nulla o deduzione negativa");
    g.Modulo = b.L / 10.0;
    g.Spessore = b.T / 10.0;
    g.Deduzione = b.I / 10.0;
    g.Corso = b.S / 10.0;
    g.Nucleo = b.IsoLung / 10.0;
    g.Anima = NucleoCalcestruzzoBloccoCassero(b);
    g.LarghezzaNucleo = g.Spessore - 2 * g.Anima - g.Deduzione;
    g.XNucleo = g.Anima + g.Deduzione;
    g.AperturaA = b.a / 10.0;
    g.AperturaB = b.b / 10.0;
    g.Barre = b.Barre;
    g.FiVertMin = b.FiVertMin;
    g.FiVertMax = b.FiVertMax;
    g.FiOrizMin = b.FiOrizMin;
    g.FiOrizMax = b.FiOrizMax;
    if (!(g.Anima > 0))
        return rifiuta("lunghezza del blocco non maggiore di due nuclei: il blocco non ha anime");
    if (!(g.LarghezzaNucleo > 0))
        return rifiuta("nucleo di larghezza nulla");
    if (b.a <= 0 || b.b <= 0)
        return rifiuta("aperture delle anime nulle");
    if (b.Barre != 1 && b.Barre != 2)
        return rifiuta("numero di barre per nucleo diverso da 1 e 2");
    if (b.FiVertMin == 0 || b.FiVertMax < b.FiVertMin || b.FiOrizMin == 0 || b.FiOrizMax < b.FiOrizMin)
        return rifiuta("diametri ammessi delle armature non definiti");
    // The cross-rib's notches at the top and the bottom must leave the rib
    // standing, and the rib must fit between the shells.
    if (b.D < 0 || b.F < 0)
        return rifiuta("nervatura del blocco di dimensioni negative");
    if (b.F > 0 && 2 * b.F >= b.S)
        return rifiuta("tacche della nervatura più profonde di mezzo corso");
    if (b.D > 0 && b.D >= b.T - b.I)
        return rifiuta("nervatura più larga del nucleo");
    return 0;
}

std::vector<TTrattoCassero> NucleiSezioneCassero(const TGeometriaBloccoCassero& g, double Lw, double da, double a,
                                                 const std::vector<TTrattoCassero>& fori)
{
    std::vector<TTrattoCassero> pattern, out;
    std::vector<double> centri;
    NucleiPatternCass(g, Lw, pattern, centri);
    for (const auto& p : pattern) {
        const double x0 = std::max(p.first, da), x1 = std::min(p.second, a);
        if (x1 - x0 <= TolCass)
            continue;
        for (const auto& q : SottraiForiCass({x0, x1}, fori))
            out.push_back(q);
    }
    return out;
}

double LunghezzaNucleiSezione(const std::vector<TTrattoCassero>& nuclei)
{
    double s = 0;
    for (const auto& n : nuclei)
        s += n.second - n.first;
    return s;
}

double SpessoreEquivalenteBlocchi(const TGeometriaBloccoCassero& g, double Lw, double da, double a,
                                  const std::vector<TTrattoCassero>& fori)
{
    double netta = 0;
    for (const auto& t : SottraiForiCass({da, a}, fori))
        netta += t.second - t.first;
    if (!(netta > 0))
        return 0.0;
    return LunghezzaNucleiSezione(NucleiSezioneCassero(g, Lw, da, a, fori)) * g.LarghezzaNucleo / netta;
}

std::vector<double> PosizioniBarreCassero(const TGeometriaBloccoCassero& g, double Lw, double da, double a,
                                          uint8_t fiV, uint8_t fiH, const std::vector<TTrattoCassero>& fori,
                                          double e)
{
    std::vector<TTrattoCassero> pattern;
    std::vector<double> centri, out;
    NucleiPatternCass(g, Lw, pattern, centri);
    const double distanza = e + fiV / 20.0 + fiH / 10.0;
    const auto nuclei = NucleiSezioneCassero(g, Lw, da, a, fori);
    for (double p : centri) {
        if (p - std::max(da, 0.0) < distanza - TolCass || std::min(a, Lw) - p < distanza - TolCass)
            continue;
        bool libera = true;
        for (const auto& f : fori)
            libera = libera && !(p > f.first - distanza + TolCass && p < f.second + distanza - TolCass);
        // The bar must lie within the concrete of a core of the piece.
        bool inNucleo = false;
        for (const auto& n : nuclei)
            inNucleo = inNucleo || (p - n.first >= fiV / 20.0 - TolCass && n.second - p >= fiV / 20.0 - TolCass);
        if (libera && inNucleo)
            out.push_back(p);
    }
    return out;
}

std::vector<double> PosizioniTrasversaliCassero(const TGeometriaBloccoCassero& g, uint8_t fiV, uint8_t fiH, double e)
{
    if (g.Barre == 1)
        return {g.XNucleo + g.LarghezzaNucleo / 2};
    const double dist = fiH / 10.0 + e + fiV / 20.0;
    return {g.XNucleo + dist, g.XNucleo + g.LarghezzaNucleo - dist};
}

quarnet::TSezioneNew SezioneCassero(const TGeometriaBloccoCassero& g, const std::vector<TTrattoCassero>& nuclei,
                                    const std::vector<double>& posizioni, uint8_t fiV, uint8_t fiH, double da,
                                    bool fuoriPiano, double e)
{
    quarnet::TSezioneNew sez;
    const float x0 = static_cast<float>(g.XNucleo), x1 = static_cast<float>(g.XNucleo + g.LarghezzaNucleo);
    auto punto = [&](float across, double along) {
        const float y = static_cast<float>(along - da);
        return fuoriPiano ? vantor::TPointS{y, across} : vantor::TPointS{across, y};
    };
    // Consecutive cores joined in one polygon (a comb whose teeth meet along
    // the core's near face: the way back over the webs cancels the way out)
    // when there are more cores than the engine's polygons.
    const std::size_t n = nuclei.size();
    const std::size_t perPoligono =
        std::max<std::size_t>(1, (n + quarnet::MaxPoligoniSezione - 1) / quarnet::MaxPoligoniSezione);
    for (std::size_t k = 0; k < n; k += perPoligono) {
        quarnet::TPoligonoSezione p;
        p.TipoPoligono = quarnet::PoligonoPieno;
        for (std::size_t j = k; j < std::min(n, k + perPoligono); ++j) {
            p.Vertici.push_back(punto(x0, nuclei[j].first));
            p.Vertici.push_back(punto(x1, nuclei[j].first));
            p.Vertici.push_back(punto(x1, nuclei[j].second));
            p.Vertici.push_back(punto(x0, nuclei[j].second));
        }
        sez.Poligoni.push_back(std::move(p));
    }
    for (double pos : posizioni)
        for (double xt : PosizioniTrasversaliCassero(g, fiV, fiH, e)) {
            quarnet::TFerroSezione f;
            const auto q = punto(static_cast<float>(xt), pos);
            f.X = q.X;
            f.Y = q.Y;
            f.DiamNom = fiV;
            f.Diam = fiV;
            sez.Ferri.push_back(f);
        }
    return sez;
}

// ---- piers

void TaglioMaschioCassero(const TDatiMaschioCassero& d, double lw, double bw, uint8_t fiH, double N, double VEd,
                          TSezioneMaschioCassero& s)
{
    // NTC 2018 §7.4.4.5.2.1 with §4.1.2.3.5.2: z = 0.8 lw, f'cd = 0.5 fcd
    // (EN 1992-1-1 6.2.3: ν1 = 0.6 (1 - fck/250)), αc from the mean
    // compression on the cores, θ = 45° in a dissipative wall, otherwise
    // the inclination where the bars and the strut meet, within the
    // user's range.
    const double Ash = d.Blocco.Barre * AreaBarraCass(fiH), sh = d.Blocco.Corso;
    const double z = 0.8 * lw;
    const double nu = d.Normativa == vantor::TNormativa::Eurocodici ? 0.6 * (1 - d.fck / 10.0 / 250.0) : 0.5;
    const double scp = bw > 0 && lw > 0 ? std::max(N, 0.0) / (bw * lw) : 0.0;
    double alfa = 1;
    if (scp <= 0)
        alfa = 1;
    else if (scp <= 0.25 * d.fcd)
        alfa = 1 + scp / d.fcd;
    else if (scp <= 0.5 * d.fcd)
        alfa = 1.25;
    else if (scp < d.fcd)
        alfa = 2.5 * (1 - scp / d.fcd);
    else
        alfa = 0;
    double cot = 1;
    if (!d.Dissipativa()) {
        const double c2 = Ash > 0 ? alfa * nu * d.fcd * bw * sh / (Ash * d.fyd) - 1 : 0.0;
        cot = std::clamp(c2 > 0 ? std::sqrt(c2) : 0.0, d.CotMin, d.CotMax);
    }
    s.CotTeta = cot;
    s.VEd = std::fabs(VEd);
    s.VRcd = z * bw * alfa * nu * d.fcd * cot / (1 + cot * cot);
    s.VRsd = sh > 0 ? z * Ash / sh * d.fyd * cot : 0.0;
    s.VRd = std::min(s.VRcd, s.VRsd);
    s.CoeffTaglio = CoeffCass(s.VRd, s.VEd);
    s.CodTaglio = s.VEd > s.VRcd ? CodTaglioAnimaSchiacciata : s.VEd > s.VRsd ? CodTaglioNegativo : 0;
}

TRisultatoMaschioCassero VerificaMaschioCassero(const TDatiMaschioCassero& d,
                                               const std::array<TSollSezionePareteCA, 2>& soll)
{
    TRisultatoMaschioCassero r;
    const auto& g = d.Blocco;
    const double L = d.A - d.Da;
    if (!FinitoCass(d.Lw) || !FinitoCass(d.Da) || !FinitoCass(d.A) || !(L > 0) || !(d.Lw > 0)) {
        r.CodDati = CodPareteCAGeometriaNulla;
        return r;
    }
    if (!(g.Modulo > 0) || !(g.Anima > 0) || !(g.LarghezzaNucleo > 0) || !(g.Corso > 0) ||
        (g.Barre != 1 && g.Barre != 2) || g.FiVertMin == 0 || g.FiVertMax < g.FiVertMin || g.FiOrizMin == 0 ||
        g.FiOrizMax < g.FiOrizMin) {
        r.CodDati = CodCasseroBlocco;
        return r;
    }
    if (!(d.fcd > 0) || !(d.fyd > 0) || !(d.fck > 0) || !(d.Es > 0) || !FinitoCass(d.fcd) || !FinitoCass(d.fyd)) {
        r.CodDati = CodPareteCAMaterialeNullo;
        return r;
    }
    for (const auto& s : soll)
        for (double v : {s.N1, s.N2, s.M, s.MFuoriPiano, s.V})
            if (!FinitoCass(v)) {
                r.CodDati = CodPareteCASollecitazioni;
                return r;
            }
    r.Nuclei = NucleiSezioneCassero(g, d.Lw, d.Da, d.A);
    r.LunghezzaNuclei = LunghezzaNucleiSezione(r.Nuclei);
    r.AreaNuclei = r.LunghezzaNuclei * g.LarghezzaNucleo;
    r.SpessoreEquivalente = r.AreaNuclei / L;
    if (!(r.AreaNuclei > 0)) {
        r.CodDati = CodCasseroSenzaNuclei;
        return r;
    }
    // A block wall is a lightly reinforced wall: the ratios of its cores
    // are those outside the confined zones.
    // The forces act at the pier's middle; the cores' centroid may lie off
    // it (cut cores at an end): the eccentricity adds |N| e to the moment,
    // its sign unknown from the envelope's magnitudes.
    double momento = 0;
    for (const auto& n : r.Nuclei)
        momento += (n.second - n.first) * (0.5 * (n.first + n.second));
    const double eccentricita = std::fabs(momento / r.LunghezzaNuclei - 0.5 * (d.Da + d.A));
    auto MomentoPiano = [&](std::size_t k, double N) { return std::fabs(soll[k].M) + std::fabs(N) * eccentricita; };
    const TRapportiVerticaliAperture rap = RapportiVerticaliAperture(d.Normativa, d.Classe, false);
    r.RapportoMinimo = rap.MinEsterno;
    r.RapportoMassimo = rap.MaxEsterno;
    r.PassoOrizzontali = g.Corso;

    // Axial force on the cores in a seismic zone, for every class (a
    // non-dissipative block wall too: the block walls' rule of the lightly
    // reinforced walls, NTC 2018 §7.4.4.5.1 read with the cores' area):
    // 0.40 fcd Ac with two bars a core, 0.25 fcd Ac with one.
    const double kLim = g.Barre == 2 ? 0.40 : 0.25;
    for (std::size_t k = 0; k < 2; ++k) {
        auto& s = r.Sezioni[k];
        const double N = std::max(soll[k].N1, soll[k].N2);
        s.Nu = N / (r.AreaNuclei * d.fcd);
        s.NLimite = kLim * d.fcd * r.AreaNuclei;
        if ((d.ZonaSismica || d.Dissipativa()) && N > s.NLimite)
            s.CodSforzoNormale = g.Barre == 2 ? CodCasseroSforzo40 : CodCasseroSforzo25;
    }

    // The horizontal bars: from the least diameter of the block (at least
    // the one whose area is 0.2 % of two webs' openings) up by 2 mm while
    // a section's bars fall short; the spacing stays the course height.
    const int dw = DiametroAnimeCass(g);
    const bool dati = d.FiVerticaliDati > 0 && d.FiOrizzontaliDati > 0;
    const int fiHMin = dati ? d.FiOrizzontaliDati : std::max<int>(dw, g.FiOrizMin);
    const int fiHMax = dati ? d.FiOrizzontaliDati : std::max<int>(dw, g.FiOrizMax);
    // ε of the shear: (q + 1)/2 under the Italian rules, the Eurocode's from
    // the base section's moments (set after the bending).
    const double q = d.q >= 1 && FinitoCass(d.q) ? d.q : 1.0;
    auto progettaTaglio = [&]() {
        for (int fi = fiHMin; fi <= fiHMax; fi += 2) {
            r.FiOrizzontali = static_cast<uint8_t>(fi);
            bool ok = true;
            for (std::size_t k = 0; k < 2; ++k) {
                const double N = std::max(soll[k].N1, soll[k].N2);
                TaglioMaschioCassero(d, L, r.SpessoreEquivalente, r.FiOrizzontali, N, r.Eps * soll[k].V,
                                     r.Sezioni[k]);
                ok = ok && r.Sezioni[k].CodTaglio == 0;
            }
            if (ok)
                return;
        }
    };
    // The vertical bars: one diameter, `Barre` bars in every core, from the
    // block's least diameter up by 2 mm until both sections resist
    // (in-plane at both axial forces, across the wall) and a core's bars
    // reach the least ratio.
    const int fiVMax = dati ? d.FiVerticaliDati : g.FiVertMax;
    auto progettaVerticali = [&](int fiDa) -> bool {
        for (int fi = fiDa; fi <= fiVMax; fi += 2) {
            const auto uf = static_cast<uint8_t>(fi);
            const auto pos = PosizioniBarreCassero(g, d.Lw, d.Da, d.A, uf, r.FiOrizzontali);
            if (pos.empty()) {
                r.CodDati = CodCasseroSenzaNuclei;
                return false;
            }
            // Two bars must leave a bar's width between them in the core.
            const auto tr = PosizioniTrasversaliCassero(g, uf, r.FiOrizzontali);
            if (tr.size() == 2 && tr[1] - tr[0] < fi / 10.0) {
                r.CodDati = CodCasseroBlocco;
                return false;
            }
            r.FiVerticali = uf;
            r.Posizioni = static_cast<int>(pos.size());
            r.AreaVerticali = r.Posizioni * g.Barre * AreaBarraCass(fi);
            r.RapportoNucleo = g.Barre * AreaBarraCass(fi) / g.AreaNucleo();
            const auto sp = SezioneCassero(g, r.Nuclei, pos, uf, r.FiOrizzontali, d.Da, false);
            const auto sf = SezioneCassero(g, r.Nuclei, pos, uf, r.FiOrizzontali, d.Da, true);
            bool ok = true;
            for (std::size_t k = 0; k < 2; ++k) {
                auto& s = r.Sezioni[k];
                s.CoeffFlessione = s.CoeffFuoriPiano = std::numeric_limits<double>::max();
                for (double N : {soll[k].N1, soll[k].N2}) {
                    const TFlessioneCass fp = FlessioneCass(N, MomentoPiano(k, N), sp, d.fcd, d.fyd, d.Es, d.EpsC2,
                                                            d.EpsCu, d.EpsUd, d.LimiteElastico);
                    const TFlessioneCass ff = FlessioneCass(N, soll[k].MFuoriPiano, sf, d.fcd, d.fyd, d.Es, d.EpsC2,
                                                            d.EpsCu, d.EpsUd);
                    if (!fp.Valida || !ff.Valida) {
                        r.CodDati = CodCasseroBlocco;
                        return false;
                    }
                    if (fp.Coeff < s.CoeffFlessione) {
                        s.CoeffFlessione = fp.Coeff;
                        s.NEd = N;
                        s.MEd = MomentoPiano(k, N);
                        s.NRd = fp.NRd;
                        s.MRd = fp.MRd;
                    }
                    if (ff.Coeff < s.CoeffFuoriPiano) {
                        s.CoeffFuoriPiano = ff.Coeff;
                        s.MRdFuoriPiano = ff.MRd;
                    }
                }
                // The threshold of the pier's record (a factor of exactly 1
                // fails there): the design goes on to the next diameter.
                s.CodFlessione =
                    std::min(s.CoeffFlessione, s.CoeffFuoriPiano) >= SogliaEsercizioAperture ? 0 : CodPareteCAFlessione;
                ok = ok && s.CodFlessione == 0;
            }
            const bool areaOk = r.RapportoNucleo >= r.RapportoMinimo * (1 - TolCass);
            r.CodLimiti = areaOk ? 0 : CodVerticaliMinimo;
            if (ok && areaOk)
                break;
        }
        if (r.CodLimiti == 0 && r.RapportoNucleo > r.RapportoMassimo * (1 + TolCass))
            r.CodLimiti = CodVerticaliMassimo;
        // Bars found on site are what they are: the ratios are a design's.
        if (dati)
            r.CodLimiti = 0;
        return true;
    };

    r.FiOrizzontali = static_cast<uint8_t>(fiHMin);
    if (!progettaVerticali(dati ? d.FiVerticaliDati : g.FiVertMin))
        return r;
    // Under the Italian rules a block wall is a lightly reinforced wall (its
    // cores take those walls' ratios, it has no confined ends and no
    // critical zone), and such walls' shear is amplified by (q + 1)/2
    // whatever the bars' overstrength (NTC 2018 §7.4.4.5.1, as EN 1998-1
    // 5.4.2.5(2)): the MRd/MEd of (7.4.13)/(7.4.14) belongs to walls designed
    // for a flexural hinge at the base, which these are not, so a pile of
    // storeys that mixes cast and block walls takes each storey's own rule.
    if ((d.Normativa == vantor::TNormativa::DM2008 || d.Normativa == vantor::TNormativa::DM2018) && d.Dissipativa())
        r.Eps = (q + 1) / 2;
    else if (d.Normativa == vantor::TNormativa::Eurocodici && d.Dissipativa()) {
        const bool base = d.RapportoMomentiBase > 0 && std::isfinite(d.RapportoMomentiBase);
        r.Eps = AmplificazioneTaglioParete(d.Classe, q, base ? d.RapportoMomentiBase : r.Sezioni[0].MRd,
                                           base ? 1.0 : std::fabs(soll[0].M), d.RapportoSe);
    }
    progettaTaglio();
    // Larger horizontal bars move the vertical ones into the core: the
    // bending again with them, from the diameter reached.
    if (r.FiOrizzontali != fiHMin) {
        const uint8_t fiV = r.FiVerticali;
        if (!progettaVerticali(fiV))
            return r;
    }
    return r;
}

std::pair<uint8_t, uint8_t> FerriMinimiMaschioCassero(const TGeometriaBloccoCassero& g, vantor::TNormativa normativa,
                                                      char classe)
{
    const double minimo = RapportiVerticaliAperture(normativa, classe, false).MinEsterno;
    int fiV = g.FiVertMin;
    while (fiV + 2 <= g.FiVertMax && g.AreaNucleo() > 0 &&
           g.Barre * AreaBarraCass(fiV) / g.AreaNucleo() < minimo * (1 - TolCass))
        fiV += 2;
    const int fiH = std::max<int>(DiametroAnimeCass(g), g.FiOrizMin);
    return {static_cast<uint8_t>(std::clamp(fiV, 0, 255)), static_cast<uint8_t>(std::clamp(fiH, 0, 255))};
}

// ---- lintels

TSezioneTraveCassero SezioneTraveBlocchiCassero(int modo, uint8_t fi, double s, double H, double b)
{
    TSezioneTraveCassero t;
    const double rb = fi / 20.0, Ab = AreaBarraCass(fi);
    quarnet::TPoligonoSezione p;
    const auto fb = static_cast<float>(b), fh = static_cast<float>(H);
    p.Vertici = {{0, 0}, {0, fh}, {fb, fh}, {fb, 0}};
    t.Sezione.Poligoni.push_back(p);
    auto barra = [&](double x, double y, double diam) {
        quarnet::TFerroSezione f;
        f.X = static_cast<float>(x);
        f.Y = static_cast<float>(y);
        f.DiamNom = static_cast<uint8_t>(std::lround(diam));
        f.Diam = static_cast<float>(diam);
        t.Sezione.Ferri.push_back(f);
    };
    auto fila = [&](double y) {
        if (modo == 1)
            barra(b / 2, y, fi);
        else {
            barra(rb, y, fi);
            barra(b - rb, y, fi);
        }
    };
    const int perFila = modo == 1 ? 1 : 2;
    if (s > H + TolCass) {
        fila(H / 2);
        t.d = H / 2;
        t.As = perFila * Ab;
    } else if (std::fabs(s - H) <= TolCass) {
        if (modo == 1) {
            barra(b / 2, 0, fi / std::numbers::sqrt2);
            barra(b / 2, H, fi / std::numbers::sqrt2);
            t.As = Ab;
        } else {
            barra(rb, 0, fi);
            barra(b - rb, H, fi);
            t.As = 2 * Ab;
        }
        t.d = H - rb;
    } else {
        int n = std::max(2, static_cast<int>(std::ceil(H / s - TolCass)));
        const double c0 = (H - (n - 1) * s) / 2;
        for (int i = 0; i < n; ++i)
            fila(c0 + i * s);
        t.As = n * perFila * Ab;
        t.d = H - c0;
    }
    for (const auto& f : t.Sezione.Ferri)
        if (f.Y <= H / 2 + TolCass)
            t.AsTesa += AreaBarraCass(f.Diam);
    return t;
}

uint8_t CodiceEstremoTraveCassero(const TRisultatoEstremoTraveCassero& o)
{
    if (o.CodDati != 0)
        return o.CodDati;
    if (!o.Presente)
        return 0;
    // Written as not (>=): a factor that is not a number fails.
    const bool f = !(o.FS_Flex >= SogliaEsercizioAperture), v = !(o.FS_Tg >= 1);
    return f && v ? CodTraveFlessioneTaglio : f ? CodTraveFlessione : v ? CodTraveTaglio : 0;
}

namespace {

// The moment a lintel end of height H develops for the capacity shear: the
// largest ultimate moment of its section at no axial force and at each of
// the end's (compression positive). The shear that brings both ends to
// their resisting moments is as large as the moments they can develop, so
// the ultimate planes are taken whatever the wall's class and a
// compression, which the bending check leaves out, is credited here (as
// the wall's ordinary lintels). 0 where the section gives no moment.
double MRdGerarchiaTraveCass(const TDatiTraveCassero& d, double H, const std::vector<double>& assiali)
{
    const auto& g = d.Blocco;
    const double b = g.SpessoreTravi();
    if (!(FinitoCass(H) && H > 0) || !(b > 0) || d.FiOrizzontali == 0 || (g.Barre != 1 && g.Barre != 2) ||
        !(g.Corso > 0) || !(d.fcd > 0) || !(d.fyd > 0))
        return 0.0;
    const auto sez = SezioneTraveBlocchiCassero(g.Barre, d.FiOrizzontali, g.Corso, H, b);
    double m = 0;
    std::vector<double> nn{0.0};
    nn.insert(nn.end(), assiali.begin(), assiali.end());
    for (double N : nn) {
        if (!FinitoCass(N))
            continue;
        const TFlessioneCass f = FlessioneCass(N, 1.0, sez.Sezione, d.fcd, d.fyd, d.Es, d.EpsC2, d.EpsCu, d.EpsUd);
        if (f.Valida)
            m = std::max(m, f.MRd);
    }
    return m;
}

} // namespace

TOutElem_T_Dur VerificaTraveBlocchiCassero(const TDatiTraveCassero& d, const std::array<TEstremoTraveCassero, 2>& e)
{
    TOutElem_T_Dur r;
    const auto& g = d.Blocco;
    const double b = g.SpessoreTravi();
    bool flex = true, tg = true;
    // Capacity design of a dissipative wall's lintel (NTC 2018 §7.4.4.1.1
    // applied to the coupling beams of §7.4.4.6; EN 1998-1 5.5.3.5): the
    // shear that brings both ends to their resisting moments, γRd (MRd,1 +
    // MRd,2) / l, the same course bars along the lintel, each end's at its
    // own axial forces; a missing end on the other's section with none. The
    // gravity share is in the analysis shear, which stays when larger.
    double vGerarchia = 0;
    bool gerarchiaNonValida = false;
    if (d.GerarchiaResistenze) {
        std::array<double, 2> m{};
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& x = e[k];
            std::vector<double> assiali{x.NSd};
            if (x.N2)
                assiali.push_back(*x.N2);
            const bool manca = FinitoCass(x.H) && !(x.H > 0);
            m[k] = manca ? MRdGerarchiaTraveCass(d, e[1 - k].H, {}) : MRdGerarchiaTraveCass(d, x.H, assiali);
        }
        gerarchiaNonValida = !(FinitoCass(d.Luce) && d.Luce > 0) || !FinitoCass(d.GammaRd);
        if (!gerarchiaNonValida)
            vGerarchia = d.GammaRd * (m[0] + m[1]) / d.Luce;
    }
    for (std::size_t k = 0; k < 2; ++k) {
        auto& o = r.Estremi[k];
        o.FS_Flex = o.FS_Tg = std::numeric_limits<float>::max();
        // A height that is not a number comes of a broken outline: the end
        // is there but cannot be checked (taken as missing, it passed).
        if (!FinitoCass(e[k].H)) {
            o.Presente = true;
            o.CodDati = CodCasseroAltezzaTrave;
            o.FS_Flex = o.FS_Tg = 0;
            r.Codice = o.CodDati;
            continue;
        }
        if (!(e[k].H > 0))
            continue;
        o.Presente = true;
        // The end's axial forces: the one given, and the other where the
        // envelope gives two.
        std::vector<double> assiali{e[k].NSd};
        if (e[k].N2)
            assiali.push_back(*e[k].N2);
        for (double v : {e[k].VSd, e[k].MSd})
            if (!FinitoCass(v))
                o.CodDati = CodPareteCASollecitazioni;
        for (double v : assiali)
            if (!FinitoCass(v))
                o.CodDati = CodPareteCASollecitazioni;
        if (!(b > 0) || d.FiOrizzontali == 0 || (g.Barre != 1 && g.Barre != 2) || !(g.Corso > 0))
            o.CodDati = CodCasseroBlocco;
        if (!(d.fcd > 0) || !(d.fyd > 0) || !(d.fck > 0))
            o.CodDati = CodPareteCAMaterialeNullo;
        // A span that is not positive gives no capacity shear: refused as
        // an ordinary lintel of no span.
        if (o.CodDati == 0 && gerarchiaNonValida)
            o.CodDati = CodPareteCAGeometriaNulla;
        if (o.CodDati != 0) {
            o.FS_Flex = o.FS_Tg = 0;
            r.Codice = o.CodDati;
            continue;
        }
        const double H = e[k].H;
        const auto sez = SezioneTraveBlocchiCassero(g.Barre, d.FiOrizzontali, g.Corso, H, b);
        o.b = b;
        o.d = sez.d;
        o.As = sez.As;
        o.AsTesa = sez.AsTesa;
        o.MSd = std::fabs(e[k].MSd);
        o.VSd = o.VSdAnalisi = std::fabs(e[k].VSd);
        o.VSdGerarchia = vGerarchia;
        o.VSd = std::max(o.VSd, vGerarchia);
        // Bending at each axial force of the end: a tension lowers the
        // resisting moment (NTC 2018 §4.1.2.3.4.2), a compression is not
        // credited beyond the moment with none (the plate's axial force in
        // a lintel is not relied upon).
        const TFlessioneCass f0 =
            FlessioneCass(0.0, o.MSd, sez.Sezione, d.fcd, d.fyd, d.Es, d.EpsC2, d.EpsCu, d.EpsUd, d.LimiteElastico);
        bool valida = f0.Valida;
        o.MResd = f0.MRd;
        for (double N : assiali) {
            if (!valida || !(N < 0))
                continue;
            const TFlessioneCass f =
                FlessioneCass(N, o.MSd, sez.Sezione, d.fcd, d.fyd, d.Es, d.EpsC2, d.EpsCu, d.EpsUd, d.LimiteElastico);
            // A tension beyond the bars' own resistance leaves no moment.
            if (!f.Valida)
                o.MResd = 0;
            else
                o.MResd = std::min(o.MResd, f.MRd);
        }
        if (!valida) {
            o.CodDati = CodCasseroBlocco;
            o.FS_Flex = o.FS_Tg = 0;
            r.Codice = o.CodDati;
            continue;
        }
        o.FS_Flex = o.MResd == f0.MRd ? f0.Coeff : o.MSd > 0 ? o.MResd / o.MSd : GrandeCass;
        // Shear: the concrete alone, NTC 2018 (4.1.23) with γc = 1.5 and ρ1
        // of the tension bars only (§4.1.2.3.5.1: the rows of the upper half
        // lie in or by the compressed zone; counting them credited the
        // concrete with up to 2^(1/3) = 1.26 times its resistance); with
        // the cores' vertical bars as links when they give more, within the
        // strut's crushing: NTC 2018 §4.1.2.3.5.2, cot θ in [1, 2.5] where
        // the strut still resists, the lever arm z = 0.9 d of both the links
        // and the strut (0.9 H would credit the links with the concrete
        // below the lowest row). At each axial force of the end, the least
        // resistance kept: the least compression gives the concrete the
        // least, a large one crushes the strut first.
        bool primo = true;
        for (double Na : assiali) {
            TRisultatoEstremoTraveCassero t = o;
            const double N = std::max(0.0, Na);
            t.VRdc = TaglioResistenteClsGammaC(N, t.AsTesa, 1.5, d.fcd, d.fck, H, b, t.d);
            t.VRds = t.VRdmax = 0;
            t.CotTeta = 1;
            if (d.FiVerticali > 0 && d.PassoVerticali > 0) {
                const double Asw = g.Barre * AreaBarraCass(d.FiVerticali);
                TaglioBielleCompressione('B', false, false, 2.5, 1.0, t.VSd, N, d.fcd, t.d, H, b, t.VRdmax, t.CotTeta);
                t.VRds = TaglioResistenteArmatura(0.9 * t.d, d.fyd, t.CotTeta, d.PassoVerticali, Asw);
            }
            t.VResd = std::max(t.VRdc, std::min(t.VRds, t.VRdmax)) + d.VRdArco;
            if (primo || t.VResd < o.VResd) {
                o.VRdc = t.VRdc;
                o.VRds = t.VRds;
                o.VRdmax = t.VRdmax;
                o.CotTeta = t.CotTeta;
                o.VResd = t.VResd;
            }
            primo = false;
        }
        o.FS_Tg = o.VSd > 0 ? o.VResd / o.VSd : 1000.0;
        const uint8_t cod = CodiceEstremoTraveCassero(o);
        flex = flex && cod != CodTraveFlessione && cod != CodTraveFlessioneTaglio;
        tg = tg && cod != CodTraveTaglio && cod != CodTraveFlessioneTaglio;
    }
    if (r.Codice == 0) {
        if (!flex && !tg)
            r.Codice = CodTraveFlessioneTaglio;
        else if (!flex)
            r.Codice = CodTraveFlessione;
        else if (!tg)
            r.Codice = CodTraveTaglio;
    }
    return r;
}

TOutElem_T_Dur ProgettaTraveBlocchiCassero(TDatiTraveCassero& d, const std::array<TEstremoTraveCassero, 2>& e)
{
    const int dw = DiametroAnimeCass(d.Blocco);
    const int fiMax = std::max<int>(dw, d.Blocco.FiOrizMax);
    int fi = std::max({static_cast<int>(d.FiOrizzontali), dw, static_cast<int>(d.Blocco.FiOrizMin)});
    for (;; fi += 2) {
        d.FiOrizzontali = static_cast<uint8_t>(std::min(fi, 255));
        const TOutElem_T_Dur r = VerificaTraveBlocchiCassero(d, e);
        const bool flessione = r.Codice == CodTraveFlessione || r.Codice == CodTraveFlessioneTaglio;
        if (!flessione || fi + 2 > fiMax)
            return r;
    }
}

} // namespace checks
