// The bars of a beam line from the bars its check sections ask for: the
// line laid out along its support axes, each family of bars turned into
// anchored, lapped polylines, then merged and ordered as the drawings and
// the schedules want them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "checkdata/preparation/UDatiSezioniAsta.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/preparation/UPreparaSezioniCampata.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/sections/UFerriRilevati.h"
#include "checks/bars/UAllineaFerriAppoggio.h"
#include "checks/bars/UAncoraggiTravata.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica3d.h"
#include "prefs/UCampiPiano.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using quarnet::FormaSezione;
using quarnet::TFormaSezione;

namespace {

// The anchorage-rule preference value that asks for the Eurocode rules.
constexpr uint8_t PersAnc_TipNorm_Euro = 1;
// More bars than any section can hold: a count read from a damaged record.
constexpr int32_t MaxFerriFaccia = 1000;

struct TSezFaccia {
    float X = 0;
    int32_t N = 0;
    std::size_t Campata = 0;
};

struct TBarra {
    float X0 = 0, X1 = 0; // straight part
    float Y = 0;
    float Piega0 = 0, Piega1 = 0;     // bent legs, signed along y
    float Ritorno0 = 0, Ritorno1 = 0; // second bends: runs back into the span along the other face
};

bool ftMoncone(uint8_t tipo) { return tipo >= checkdata::TF_MonconeSupSx && tipo <= checkdata::TF_MonconeInfDx; }
bool ftMonconeDx(uint8_t tipo) { return tipo == checkdata::TF_MonconeSupDx || tipo == checkdata::TF_MonconeInfDx; }

void ftAggiungi(TFerriOtt& lavoro, const TBarra& b, uint8_t diam, uint8_t tipo, float anc)
{
    std::vector<checkdata::TPuntoFerro> p;
    if (b.Piega0 != 0) {
        if (b.Ritorno0 > 0)
            p.push_back({b.X0 + b.Ritorno0, b.Y + b.Piega0});
        p.push_back({b.X0, b.Y + b.Piega0});
    }
    p.push_back({b.X0, b.Y});
    p.push_back({b.X1, b.Y});
    if (b.Piega1 != 0) {
        p.push_back({b.X1, b.Y + b.Piega1});
        if (b.Ritorno1 > 0)
            p.push_back({b.X1 - b.Ritorno1, b.Y + b.Piega1});
    }
    bool legIni = ftMoncone(tipo) && b.Piega0 != 0, legFin = ftMoncone(tipo) && b.Piega1 != 0;
    // A right stub runs from its support into the span, like a left one.
    if (ftMonconeDx(tipo)) {
        std::reverse(p.begin(), p.end());
        std::swap(legIni, legFin);
    }
    lavoro.Aggiungi(1, diam, std::move(p), tipo);
    lavoro.AncoraggioIniziale.back() = anc;
    lavoro.AncoraggioFinale.back() = anc;
    lavoro.PiegaturaMonconeIniziale.back() = legIni;
    lavoro.PiegaturaMonconeFinale.back() = legFin;
}

using TIntervalli = std::vector<std::pair<float, float>>;

// Where no lap may lie: each support with the critical zones beside it.
TIntervalli ftZoneSenzaSovrapposizioni(const TLineaFerri& linea)
{
    TIntervalli z;
    const std::size_t nc = linea.Campate.size();
    for (std::size_t k = 0; k <= nc; ++k) {
        const float asse = k < nc ? linea.Campate[k].Xi : linea.Campate[nc - 1].Xf;
        const float sx = k > 0 ? linea.Campate[k - 1].ZonaCritica : 0.0f;
        const float dx = k < nc ? linea.Campate[k].ZonaCritica : 0.0f;
        if (sx > 0 || dx > 0)
            z.emplace_back(asse - linea.Appoggi[k] / 2 - sx, asse + linea.Appoggi[k] / 2 + dx);
    }
    return z;
}

// One bar from a to b with its legs, cut into pieces lapped by `lap` none
// longer than the commercial length, no lap within `vietate`. `mezzeria`:
// each lap is centred on the middle of the farthest span the piece reaches
// (where the user asks the joints of that face at mid-span), else as far as
// the piece goes.
void ftPosaBarra(TFerriOtt& lavoro, const TLineaFerri& linea, const TIntervalli& vietate, TBarra barra,
                 uint8_t diam, uint8_t tipo, float anc, float lap, bool mezzeria = false)
{
    const float a = barra.X0, b = barra.X1;
    const float lmax = linea.LunghezzaMax > 0 ? linea.LunghezzaMax : 11400.0f;
    const float coda0 = std::fabs(barra.Piega0) + barra.Ritorno0, coda1 = std::fabs(barra.Piega1) + barra.Ritorno1;
    float s = a;
    bool primo = true;
    for (int pezzo = 0;; ++pezzo) {
        if (pezzo > 1000)
            throw vantor::EMovra("Barra della travata troppo lunga per la lunghezza commerciale");
        const float disp = lmax - (primo ? coda0 : 0.0f);
        TBarra pz = barra;
        pz.X0 = s;
        if (!primo)
            pz.Piega0 = pz.Ritorno0 = 0;
        if (b - s + coda1 <= disp) {
            ftAggiungi(lavoro, pz, diam, tipo, anc);
            return;
        }
        if (disp - lap <= 1.0f)
            throw vantor::EMovra("La lunghezza commerciale delle barre (" + std::to_string(static_cast<int>(lmax)) +
                                 " mm) non basta per la sovrapposizione di una barra da " + std::to_string(diam) +
                                 " mm");
        // Never past the bar's end: the last piece then carries the leg.
        float fine = std::min(s + disp, b - 1.0f);
        if (mezzeria) {
            float migliore = -1;
            for (const auto& c : linea.Campate) {
                const float m = (c.Xi + c.Xf) / 2, f = m + lap / 2;
                if (f <= fine && f - lap > s + 1.0f)
                    migliore = std::max(migliore, f);
            }
            if (migliore > 0)
                fine = migliore;
        }
        // The lap moved back until it clears the supports and their critical zones.
        for (std::size_t giro = 0; giro <= vietate.size(); ++giro) {
            bool mosso = false;
            for (const auto& [za, zb] : vietate)
                if (fine - lap < zb && fine > za) {
                    fine = za;
                    mosso = true;
                }
            if (!mosso)
                break;
        }
        if (fine - lap <= s + 1.0f)
            throw vantor::EMovra("Una barra da " + std::to_string(diam) +
                                 " mm della travata non ha posto per la sovrapposizione fuori dalle zone critiche"
                                 " con la lunghezza commerciale di " +
                                 std::to_string(static_cast<int>(lmax)) + " mm");
        pz.X1 = fine;
        pz.Piega1 = pz.Ritorno1 = 0;
        ftAggiungi(lavoro, pz, diam, tipo, anc);
        s = fine - lap;
        primo = false;
    }
}

uint8_t ftDiametro(const TCampataLinea& c, bool sup) { return sup ? c.DiamSup : c.DiamInf; }

bool ftColonna(const std::vector<bool>& colonne, std::size_t k) { return k < colonne.size() && colonne[k]; }

// How far (mm) from the axis of end support `k`, towards the span, the
// anchorage of a bar of diameter `fi` begins: 6 diameters inside the
// column's face with that option (NTC 2018 §7.4.6.2.1), else on the axis.
float ftInizioAncoraggio(const TLineaFerri& l, std::size_t k, float fi)
{
    if (!l.Faccia6fi || k >= l.Appoggi.size())
        return 0.0f;
    return l.Appoggi[k] / 2 - 6.0f * fi;
}

// The bent end of a bar at support `k` once its straight run has reached
// the support's outer face less the cover: `resto` of the anchorage is
// left. The leg turns into the section (down from the top face, up from the
// bottom one) as far as `legMax`; what it cannot hold runs on past the
// beam's depth into the support beyond it (the support below a top bar, a
// column above a bottom bar) where there is one and the double bend is not
// asked, and otherwise turns again along the other face: the developed end
// is never shorter than the anchorage.
void ftGambaEstremo(const TLineaFerri& l, std::size_t k, bool sup, float resto, float legMax, bool doppia,
                    float& piega, float& ritorno)
{
    piega = std::max(0.0f, std::min(resto, legMax));
    ritorno = 0;
    if (resto <= legMax)
        return;
    const bool sotto = l.ColonnaSotto.empty() ? k < l.Appoggi.size() && l.Appoggi[k] > 0 : ftColonna(l.ColonnaSotto, k);
    if (!doppia && (sup ? sotto : ftColonna(l.ColonnaSopra, k)))
        piega = resto;
    else
        ritorno = resto - piega;
}

// Anchorage and lap lengths of the bars of one face over spans v0..v1, a
// bar of diameter `fi` at depth `y` (negative, mm from the top face):
// the longest any of the spans asks, straight and with a bent end.
struct TAncoraggiFaccia {
    float Diritto = 0, Piegato = 0, Sovrapposizione = 0;
};
TAncoraggiFaccia ftAncoraggiFaccia(const TLineaFerri& l, std::size_t v0, std::size_t v1, float fi, float y,
                                   int faccia)
{
    TAncoraggiFaccia r;
    for (std::size_t v = v0; v <= v1 && v < l.Campate.size(); ++v) {
        if (l.Campate[v].Mat.fyk <= 0)
            continue;
        const auto dritta = AncoraggioBarraLinea(l, v, fi, -y, faccia, false);
        const auto piegata = AncoraggioBarraLinea(l, v, fi, -y, faccia, true);
        r.Diritto = std::max(r.Diritto, LunghezzaAncoraggioLinea(l, v, fi, dritta));
        // A bend saves length only where its cover allows alpha1 = 0.7; a
        // bar that needs a leg never anchors shorter than it would straight.
        r.Piegato = std::max({r.Piegato, r.Diritto, LunghezzaAncoraggioLinea(l, v, fi, piegata)});
        r.Sovrapposizione = std::max(r.Sovrapposizione, LunghezzaSovrapposizioneLinea(l, v, fi, dritta));
    }
    return r;
}

uint8_t ftTipoMoncone(uint8_t tipo, bool inizio)
{
    using namespace checkdata;
    if (tipo == TF_MonconeSupSx || tipo == TF_MonconeSupDx)
        return inizio ? TF_MonconeSupSx : TF_MonconeSupDx;
    if (tipo == TF_MonconeInfSx || tipo == TF_MonconeInfDx)
        return inizio ? TF_MonconeInfSx : TF_MonconeInfDx;
    return tipo;
}

uint8_t ftDiametroArrotondato(float d)
{
    const long v = std::lround(d);
    if (v < 0 || v > 255)
        vantor::LanciaRangeError(v, 0, 255);
    return static_cast<uint8_t>(v);
}

// The bars of a check section from a member's input rebar (an existing
// building): the two faces' main bars as corner bars, their other bars as
// straight bars and the bars between the faces as side bars.
TArmInSezTrasv ftArmaturaEsistente(const checkdata::TFerriAsta& f, int gruppo)
{
    std::vector<checkdata::TPuntoFerro> pos;
    std::vector<float> diam;
    const int nb = std::min<int>(f.NumBarre(gruppo), 100);
    for (int i = 1; i <= nb; ++i) {
        const auto b = f.Barra(gruppo, i);
        pos.push_back({b.x, b.y});
        diam.push_back(b.diametro);
    }
    const auto c = ClassificaFerriSezione(pos, diam);
    TArmInSezTrasv a;
    a.NumFerriA2 = static_cast<uint8_t>(c.NumPrincipale);
    a.NumFerriA1 = static_cast<uint8_t>(c.NumSecondario);
    a.DiamA1 = ftDiametroArrotondato(std::max(c.DiamPrincipale, c.DiamSecondario));
    a.NumFerriContSup = c.NumAltroPrimo;
    a.NumFerriContInf = c.NumAltroSecondo;
    a.DiamCont = ftDiametroArrotondato(std::max(c.DiamAltroPrimo, c.DiamAltroSecondo));
    // A section alone cannot tell a bent bar from a side bar: the bars
    // between the faces are laid as side bars, straight along the line.
    a.NumFerriA3 = static_cast<uint8_t>(c.NumTra);
    a.DiamLaterali = ftDiametroArrotondato(c.DiamTra);
    return a;
}

} // namespace

TOpzioniDisegnoFerri& OpzioniDisegnoFerri()
{
    static TOpzioniDisegnoFerri o;
    return o;
}

void ApplicaOpzioniFerri(const checkdata::TPreferenzeGraficizzazione& p)
{
    auto& o = OpzioniDisegnoFerri();
    o.AmmorsamentiMonconi = p.AmmorsamentiMonconi;
    o.LungAmmorsamentoMonconi = p.LungAmmorsamentoMonconi;
    o.Tbs1FondiMonconiInferiori = p.Tbs1FondiMonconiInferiori;
}

float DistanzaCdBarra(float fi, float larghezza, float copriferro, int32_t n, bool piegata)
{
    if (!(fi > 0) || !(larghezza > 0) || !(copriferro > 0) || n <= 0)
        return 0.0f;
    const double luce = double(larghezza) - 2.0 * copriferro;
    if (!(luce > 0))
        return 0.0f;
    // As many bars in the layer as fit with the least clear spacing (EN
    // 1992-1-1 8.2(2), aggregate size not known); more than that lie in
    // further layers, at that spacing from the first.
    const double minimo = std::max(double(fi), 20.0);
    const int32_t posti = static_cast<int32_t>(std::floor(luce / (fi + minimo) + 1e-9)) + 1;
    const int32_t strato = std::min(n, posti);
    double a = strato >= 2 ? luce / (strato - 1) - fi : 1e30;
    if (n > posti)
        a = std::min(a, minimo);
    // The side cover and the face cover to the bar's surface: one, the
    // bars' axes lying at one depth inside both.
    const double c1 = double(copriferro) - fi / 2.0, c = c1;
    double cd = std::min(a / 2.0, c1);
    if (!piegata)
        cd = std::min(cd, c);
    return static_cast<float>(std::max(0.0, cd));
}

TAncoraggioBarra AncoraggioBarraLinea(const TLineaFerri& linea, std::size_t campata, float fi, float profondita,
                                      int faccia, bool piegata)
{
    TAncoraggioBarra a;
    a.Piegata = piegata;
    if (linea.Campate.empty())
        return a;
    const auto& c = linea.Campate[std::min(campata, linea.Campate.size() - 1)];
    a.BuonaAderenza = BuonaAderenza(c.Altezza, profondita);
    if (faccia == 1 || faccia == 2)
        a.cd = DistanzaCdBarra(fi, c.Larghezza, linea.Copriferro, faccia == 1 ? c.FerriSup : c.FerriInf, piegata);
    return a;
}

int DiametriAncoraggioTravate(const nubrel::TInputMovra& modello)
{
    const auto& pref = checkdata::PreferenzeVerifiche();
    const auto& v = pref.Varie;
    const bool euro = modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa == vantor::TNormativa::Eurocodici ||
                      v.PersAncor_TipoNormativa == PersAnc_TipNorm_Euro;
    return v.PersAncor_Attiva && !euro && !v.PersAncor_CalcDaMateriali ? v.PersAncor_NumDiam : 0;
}

float LunghezzaAncoraggioLinea(const TLineaFerri& linea, std::size_t campata, float fi, const TAncoraggioBarra& a)
{
    const float diametri = linea.NumDiametri > 0 ? static_cast<float>(linea.NumDiametri) * fi : 0.0f;
    if (linea.Campate.empty())
        return diametri;
    const auto& c = linea.Campate[std::min(campata, linea.Campate.size() - 1)];
    return std::max(diametri, LunghezzaAncoraggio(fi, c.Mat, a));
}

float LunghezzaSovrapposizioneLinea(const TLineaFerri& linea, std::size_t campata, float fi,
                                    const TAncoraggioBarra& a)
{
    const float diametri = linea.NumDiametri > 0 ? 1.5f * static_cast<float>(linea.NumDiametri) * fi : 0.0f;
    if (linea.Campate.empty())
        return diametri;
    const auto& c = linea.Campate[std::min(campata, linea.Campate.size() - 1)];
    return std::max(diametri, LunghezzaSovrapposizione(fi, c.Mat, BarraSovrapposta(a)));
}

TAncoraggioBarra BarraSovrapposta(TAncoraggioBarra a)
{
    // The two pieces of a lap lie side by side in contact: the clear
    // distance a of Fig. 8.3 between a piece and its neighbour is nil, so
    // cd = 0 and alpha1 = alpha2 = 1; the bond stays the bar's own.
    a.cd = 0;
    a.Piegata = false;
    return a;
}

TClassificaFerri ClassificaFerriSezione(const std::vector<checkdata::TPuntoFerro>& posizioni,
                                        const std::vector<float>& diametri, std::vector<int>* facce)
{
    if (facce)
        facce->clear();
    TClassificaFerri r;
    const std::size_t n = std::min(posizioni.size(), diametri.size());
    if (n == 0)
        return r;
    const std::vector<checkdata::TPuntoFerro> pos(posizioni.begin(), posizioni.begin() + static_cast<std::ptrdiff_t>(n));
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    CoordMinMaxFerri(pos, xMin, xMax, yMin, yMax);
    std::vector<float> diversi;
    float dMin = 0, dMax = 0;
    DeterminaDiametriDiversi(std::vector<float>(diametri.begin(), diametri.begin() + static_cast<std::ptrdiff_t>(n)),
                             diversi, dMin, dMax);
    const float tol = dMax / 20.0f; // the largest radius, cm
    auto uguali = [](float a, float b) { return std::fabs(a - b) <= 0.1f; };
    // Face 0 the top row, face 1 the bottom row, 2 between them.
    std::vector<int> faccia(n, 2);
    for (std::size_t i = 0; i < n; ++i) {
        if (posizioni[i].y >= yMax - tol)
            faccia[i] = 0;
        else if (posizioni[i].y <= yMin + tol)
            faccia[i] = 1;
    }
    auto prevalente = [&](int f) {
        float migliore = 0;
        int quanti = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (faccia[i] != f)
                continue;
            int c = 0;
            for (std::size_t j = 0; j < n; ++j)
                if (faccia[j] == f && uguali(diametri[i], diametri[j]))
                    ++c;
            if (c > quanti || (c == quanti && diametri[i] > migliore)) {
                quanti = c;
                migliore = diametri[i];
            }
        }
        return migliore;
    };
    r.DiamPrincipale = prevalente(0);
    r.DiamSecondario = prevalente(1);
    for (std::size_t i = 0; i < n; ++i) {
        const float d = diametri[i];
        switch (faccia[i]) {
        case 0:
            if (uguali(d, r.DiamPrincipale))
                ++r.NumPrincipale;
            else {
                ++r.NumAltroPrimo;
                r.DiamAltroPrimo = std::max(r.DiamAltroPrimo, d);
            }
            break;
        case 1:
            if (uguali(d, r.DiamSecondario))
                ++r.NumSecondario;
            else {
                ++r.NumAltroSecondo;
                r.DiamAltroSecondo = std::max(r.DiamAltroSecondo, d);
            }
            break;
        default:
            ++r.NumTra;
            r.DiamTra = std::max(r.DiamTra, d);
        }
    }
    if (facce)
        *facce = std::move(faccia);
    return r;
}

void GeneraFamigliaFerriTravata(const TLineaFerri& linea, TModoFamiglia modo, uint8_t tipoSup, uint8_t tipoInf,
                                bool parete, TFerriOtt& lavoro)
{
    const std::size_t nc = linea.Campate.size();
    if (nc == 0)
        return;
    if (linea.Appoggi.size() != nc + 1)
        throw vantor::EMovra("Travata con " + std::to_string(nc) + " campate e " +
                             std::to_string(linea.Appoggi.size()) + " appoggi");
    const float cop = linea.Copriferro;
    const TIntervalli vietate = ftZoneSenzaSovrapposizioni(linea);
    std::vector<std::pair<std::size_t, std::size_t>> zone;
    if (modo == TModoFamiglia::Continua)
        zone.emplace_back(0, nc - 1);
    else
        for (std::size_t v = 0; v < nc; ++v)
            zone.emplace_back(v, v);
    for (const auto& [za, zb] : zone) {
        // Outer faces of the zone's end supports, less the cover.
        const float xs = linea.Campate[za].Xi - linea.Appoggi[za] / 2 + cop;
        const float xe = linea.Campate[zb].Xf + linea.Appoggi[zb + 1] / 2 - cop;
        for (const bool sup : {true, false}) {
            std::vector<TSezFaccia> s;
            int32_t massimo = 0;
            for (std::size_t v = za; v <= zb; ++v) {
                const auto& c = linea.Campate[v];
                if (c.Mat.fyk <= 0)
                    continue;
                for (const auto& k : c.Sezioni) {
                    const int32_t n = sup ? k.Sup : k.Inf;
                    if (n < 0 || n > MaxFerriFaccia)
                        vantor::LanciaRangeError(n, 0, MaxFerriFaccia);
                    s.push_back({k.X, n, v});
                    massimo = std::max(massimo, n);
                }
            }
            std::stable_sort(s.begin(), s.end(), [](const TSezFaccia& a, const TSezFaccia& b) { return a.X < b.X; });
            const bool interrotti = !sup && linea.InfInterrottiAgliAppoggi && modo == TModoFamiglia::Continua;
            const bool fondi = (sup ? linea.FondiSup : linea.FondiInf) && modo == TModoFamiglia::Continua;
            for (int32_t livello = 1; livello <= massimo; ++livello) {
                std::vector<std::pair<std::size_t, std::size_t>> tratti;
                for (std::size_t k = 0; k < s.size();) {
                    if (s[k].N < livello) {
                        ++k;
                        continue;
                    }
                    std::size_t kb = k;
                    while (kb + 1 < s.size() && s[kb + 1].N >= livello &&
                           !(interrotti && s[kb + 1].Campata != s[kb].Campata))
                        ++kb;
                    // Bars ending in two adjacent spans joined through their support.
                    if (fondi && !interrotti && !tratti.empty() && s[tratti.back().second].Campata + 1 == s[k].Campata)
                        tratti.back().second = kb;
                    else
                        tratti.emplace_back(k, kb);
                    k = kb + 1;
                }
                for (const auto& [k, kb] : tratti) {
                    // The run k..kb: one bar anchored beyond both its outer sections.
                    uint8_t diam = 0;
                    float h = 0;
                    for (std::size_t j = k; j <= kb; ++j) {
                        const auto& c = linea.Campate[s[j].Campata];
                        diam = std::max(diam, ftDiametro(c, sup));
                        h = std::max(h, c.Altezza);
                    }
                    if (diam == 0)
                        throw vantor::EMovra("La campata " + std::to_string(s[k].Campata + 1) +
                                             " della travata chiede ferri senza diametro");
                    float y = 0;
                    if (parete)
                        y = sup ? -h / 3 : -2 * h / 3;
                    else
                        y = sup ? -cop - diam / 2.0f : -h + cop + diam / 2.0f;
                    // The bond of the bar's depth, the cover and spacing of its face.
                    const auto anc = ftAncoraggiFaccia(linea, s[k].Campata, s[kb].Campata, diam, y,
                                                       parete ? 0 : sup ? 1 : 2);
                    float a = s[k].X - anc.Diritto, b = s[kb].X + anc.Diritto;
                    float piega0 = 0, piega1 = 0;
                    TBarra barra;
                    const float legMax = std::max(0.0f, h - 2 * cop - diam);
                    const bool doppia = !parete && (sup ? linea.DoppiaPiegaSup : linea.DoppiaPiegaInf);
                    // The anchorage of an end on the zone's outer support
                    // begins on its axis or, with that option, 6 diameters
                    // inside the column's face, also for the station on the
                    // support's face (how far the anchorage begins past the
                    // station, towards the support's outer face).
                    auto inizio = [&](float x, std::size_t appoggio) {
                        const float asse = appoggio < nc ? linea.Campate[appoggio].Xi : linea.Campate[nc - 1].Xf;
                        const float mezza = appoggio < linea.Appoggi.size() ? linea.Appoggi[appoggio] / 2 : 0.0f;
                        const float d = std::fabs(x - asse);
                        return d <= mezza + 1.0f ? ftInizioAncoraggio(linea, appoggio, diam) - d : 0.0f;
                    };
                    if (a < xs) {
                        if (!parete) {
                            const float dritto = s[k].X + inizio(s[k].X, za) - xs;
                            ftGambaEstremo(linea, za, sup, std::max(0.0f, anc.Piegato - dritto), legMax, doppia,
                                           piega0, barra.Ritorno0);
                        }
                        a = xs;
                    }
                    if (b > xe) {
                        if (!parete) {
                            const float dritto = xe - s[kb].X + inizio(s[kb].X, zb + 1);
                            ftGambaEstremo(linea, zb + 1, sup, std::max(0.0f, anc.Piegato - dritto), legMax, doppia,
                                           piega1, barra.Ritorno1);
                        }
                        b = xe;
                    }
                    // Legs turn into the section: down from the top, up from the bottom.
                    if (sup) {
                        piega0 = -piega0;
                        piega1 = -piega1;
                    }
                    uint8_t tipo = sup ? tipoSup : tipoInf;
                    if (modo == TModoFamiglia::FermaAgliAppoggi) {
                        const auto& c = linea.Campate[za];
                        tipo = ftTipoMoncone(tipo, (s[k].X + s[kb].X) / 2 < (c.Xi + c.Xf) / 2);
                    }
                    barra.X0 = a;
                    barra.X1 = b;
                    barra.Y = y;
                    barra.Piega0 = piega0;
                    barra.Piega1 = piega1;
                    ftPosaBarra(lavoro, linea, vietate, barra, diam, tipo, anc.Diritto, anc.Sovrapposizione, fondi);
                }
            }
        }
    }
}

void GeneraFerriSagomatiTravata(const TLineaFerri& linea, TFerriOtt& lavoro)
{
    const std::size_t nc = linea.Campate.size();
    if (nc == 0)
        return;
    if (linea.Appoggi.size() != nc + 1)
        throw vantor::EMovra("Travata con " + std::to_string(nc) + " campate e " +
                             std::to_string(linea.Appoggi.size()) + " appoggi");
    const float cop = linea.Copriferro;
    const float xs = linea.Campate.front().Xi - linea.Appoggi.front() / 2 + cop;
    const float xe = linea.Campate.back().Xf + linea.Appoggi.back() / 2 - cop;
    for (std::size_t v = 0; v < nc; ++v) {
        const auto& c = linea.Campate[v];
        if (c.Mat.fyk <= 0)
            continue;
        int32_t n1 = 0, n2 = 0;
        for (const auto& k : c.Sezioni) {
            if (k.Sup < 0 || k.Sup > MaxFerriFaccia || k.Inf < 0 || k.Inf > MaxFerriFaccia)
                vantor::LanciaRangeError(std::max(k.Sup, k.Inf), 0, MaxFerriFaccia);
            n1 = std::max(n1, k.Sup);
            n2 = std::max(n2, k.Inf);
        }
        if (n1 == 0 && n2 == 0)
            continue;
        const uint8_t diam = c.DiamSup;
        if (diam == 0)
            throw vantor::EMovra("La campata " + std::to_string(v + 1) +
                                 " della travata chiede ferri sagomati senza diametro");
        const float yb = -c.Altezza + cop + diam / 2.0f, yt = -cop - diam / 2.0f;
        const float salita = yt - yb;
        const float fi = c.Xi + linea.Appoggi[v] / 2, ff = c.Xf - linea.Appoggi[v + 1] / 2;
        if (salita <= 0 || fi + salita > ff - salita)
            throw vantor::EMovra("La campata " + std::to_string(v + 1) +
                                 " della travata è troppo corta per i ferri sagomati");
        // Over the support the bar lies at the top: its bond and spacing
        // there, in the span and in the span beyond the support.
        const auto ancI = ftAncoraggiFaccia(linea, v > 0 ? v - 1 : v, v, diam, yt, 1);
        const auto ancF = ftAncoraggiFaccia(linea, v, std::min(v + 1, nc - 1), diam, yt, 1);
        // A top run that reaches the line's outer face less the cover before
        // its anchorage ends takes a leg there for the rest.
        const float legMax = std::max(0.0f, yt - yb);
        if (n1 > 0) {
            const float fondo = c.Xf + linea.Appoggi[v + 1] / 2 - cop;
            std::vector<checkdata::TPuntoFerro> p{{fi, yt}, {fi + salita, yb}, {fondo, yb}};
            if (fi - ancI.Diritto > xs)
                p.insert(p.begin(), {fi - ancI.Diritto, yt});
            else {
                float piega = 0, ritorno = 0;
                ftGambaEstremo(linea, 0, true, ancI.Piegato - (fi - xs), legMax, linea.DoppiaPiegaSup, piega, ritorno);
                p.insert(p.begin(), {xs, yt});
                if (piega > 0)
                    p.insert(p.begin(), {xs, yt - piega});
                if (ritorno > 0)
                    p.insert(p.begin(), {xs + ritorno, yt - piega});
            }
            lavoro.Aggiungi(n1, diam, std::move(p), checkdata::TF_Sagomato);
            lavoro.AncoraggioIniziale.back() = lavoro.AncoraggioFinale.back() = ancI.Diritto;
        }
        if (n2 > 0) {
            const float inizio = c.Xi - linea.Appoggi[v] / 2 + cop;
            std::vector<checkdata::TPuntoFerro> p{{inizio, yb}, {ff - salita, yb}, {ff, yt}};
            if (ff + ancF.Diritto < xe)
                p.push_back({ff + ancF.Diritto, yt});
            else {
                float piega = 0, ritorno = 0;
                ftGambaEstremo(linea, nc, true, ancF.Piegato - (xe - ff), legMax, linea.DoppiaPiegaSup, piega, ritorno);
                p.push_back({xe, yt});
                if (piega > 0)
                    p.push_back({xe, yt - piega});
                if (ritorno > 0)
                    p.push_back({xe - ritorno, yt - piega});
            }
            lavoro.Aggiungi(n2, diam, std::move(p), checkdata::TF_Sagomato);
            lavoro.AncoraggioIniziale.back() = lavoro.AncoraggioFinale.back() = ancF.Diritto;
        }
    }
}

void CalcolaPiegaMonconi(uint8_t modo, TFerriOtt& lavoro, float lunghezza)
{
    using namespace checkdata;
    const std::size_t n = lavoro.Conta();
    lavoro.PiegaturaMonconeIniziale.resize(n, false);
    lavoro.PiegaturaMonconeFinale.resize(n, false);
    for (std::size_t i = 0; i < n; ++i)
        if (!ftMoncone(lavoro.TipoFerro[i]))
            lavoro.PiegaturaMonconeIniziale[i] = lavoro.PiegaturaMonconeFinale[i] = false;
    if (modo != 1)
        return;
    const float L = lunghezza, d = lunghezza / std::sqrt(2.0f);
    // Side of the leg, seen along the bar: every leg turns into the section.
    auto lato = [](uint8_t tipo) { return tipo == TF_MonconeSupDx || tipo == TF_MonconeInfSx ? 1.0f : -1.0f; };
    auto direzione = [](const TPuntoFerro& a, const TPuntoFerro& b, float& ux, float& uy) {
        const float l = std::hypot(b.x - a.x, b.y - a.y);
        if (l <= 0)
            return false;
        ux = (b.x - a.x) / l;
        uy = (b.y - a.y) / l;
        return true;
    };
    for (std::size_t i = 0; i < n; ++i) {
        auto& p = lavoro.Coordinate[i];
        if (!ftMoncone(lavoro.TipoFerro[i]) || p.size() < 2)
            continue;
        const float sgn = lato(lavoro.TipoFerro[i]);
        float ux = 0, uy = 0;
        if (!direzione(p[p.size() - 2], p.back(), ux, uy))
            continue;
        const TPuntoFerro B = p.back();
        p.back() = {B.x - L * ux, B.y - L * uy};
        p.push_back({B.x - (L - d) * ux - sgn * d * uy, B.y - (L - d) * uy + sgn * d * ux});
        lavoro.PiegaturaMonconeFinale[i] = false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        auto& p = lavoro.Coordinate[i];
        if (!ftMoncone(lavoro.TipoFerro[i]) || p.size() < 4)
            continue;
        float ux = 0, uy = 0, vx = 0, vy = 0;
        if (!direzione(p[0], p[1], ux, uy) || !direzione(p[1], p[2], vx, vy))
            continue;
        // Only a start that runs straight on is bent; a bent leg stays.
        if (std::fabs(ux * vy - uy * vx) > 1e-4f)
            continue;
        const float sgn = lato(lavoro.TipoFerro[i]);
        const TPuntoFerro P0 = p[0];
        p[0] = {P0.x + L * ux, P0.y + L * uy};
        p.insert(p.begin(), TPuntoFerro{P0.x + (L - d) * ux - sgn * d * uy, P0.y + (L - d) * uy + sgn * d * ux});
        lavoro.PiegaturaMonconeIniziale[i] = false;
    }
}

std::vector<std::vector<TFerriDaPosare>> LeggiFerriDaPosare(const checkdata::TCampata& c)
{
    const auto pf = c.Mat_CA.PreFle(0);
    std::vector<std::vector<TFerriDaPosare>> r;
    const int ne = std::min<int>(pf.B(checkdata::TCampataPreFleSLU::NumElemVer), 101);
    const int ns = std::min<int>(pf.B(checkdata::TCampataPreFleSLU::NumSezPerElemVer), 9);
    for (int e = 0; e < ne; ++e) {
        r.emplace_back();
        for (int s = 0; s < ns; ++s) {
            const auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx +
                                                 96 * static_cast<std::size_t>(9 * e + s));
            r.back().push_back({a.Riservato28[0], a.Riservato28[1], a.Riservato28[2], a.Riservato28[3]});
        }
    }
    return r;
}

void ScriviFerriDaPosare(checkdata::TCampata& c, const std::vector<std::vector<TFerriDaPosare>>& tab)
{
    const auto pf = c.Mat_CA.PreFle(0);
    const std::size_t ne = std::min<std::size_t>({tab.size(), pf.B(checkdata::TCampataPreFleSLU::NumElemVer), 101});
    const std::size_t ns = std::min<std::size_t>(pf.B(checkdata::TCampataPreFleSLU::NumSezPerElemVer), 9);
    for (std::size_t e = 0; e < ne; ++e)
        for (std::size_t s = 0; s < ns && s < tab[e].size(); ++s) {
            uint8_t* p = pf.data() + checkdata::TCampataPreFleSLU::SezioniEx + 96 * (9 * e + s);
            auto a = TArmInSezTrasv::Leggi(p);
            const auto& f = tab[e][s];
            a.Riservato28[0] = static_cast<uint8_t>(std::clamp(f.NumSup, 0, 255));
            a.Riservato28[1] = static_cast<uint8_t>(std::clamp(f.NumInf, 0, 255));
            a.Riservato28[2] = f.DiamSup;
            a.Riservato28[3] = f.DiamInf;
            a.Scrivi(p);
        }
}

namespace {

// The sections of a span whose bars the run's second check laid are laid
// from the counts the line was laid from (in this copy of the record).
void FerriDaPosareNelRecordGen(checkdata::TCampata& c)
{
    if (c.Mater != checkdata::MatCA)
        return;
    const auto facce = LeggiFerriFacceCampata(c);
    const auto posa = LeggiFerriDaPosare(c);
    const auto pf = c.Mat_CA.PreFle(0);
    for (std::size_t e = 0; e < facce.size() && e < posa.size(); ++e)
        for (std::size_t s = 0; s < facce[e].size() && s < posa[e].size(); ++s) {
            const auto& d = posa[e][s];
            if (facce[e][s].Origine != TOrigineFerriFacce::Posate || d.Vuota())
                continue;
            uint8_t* p = pf.data() + checkdata::TCampataPreFleSLU::SezioniEx + 96 * (9 * e + s);
            auto a = TArmInSezTrasv::Leggi(p);
            a.NumFerriA2 = static_cast<uint8_t>(d.NumSup);
            a.NumFerriA1 = static_cast<uint8_t>(d.NumInf);
            a.DiamA2 = d.DiamSup;
            a.DiamA1 = d.DiamInf;
            a.Scrivi(p);
        }
}

} // namespace

float LarghezzaAppoggioLinea(const checkdata::TTravata& travata, std::size_t k)
{
    const std::size_t n = travata.Appoggi.size();
    if (k >= n)
        vantor::LanciaRangeError(static_cast<long long>(k), 0, static_cast<long long>(n) - 1);
    const auto& ap = travata.Appoggi[k];
    const bool estremo = k == 0 || k + 1 == n;
    float w = std::round(10 * ap.Dimpin);
    // An orthogonal beam at an end support widens the support.
    if (estremo && ap.DimTraOrt > 0)
        w += 10 * (ap.DimTraOrt - ap.Dimpin);
    // Nothing below an end (a foundation beam's, whose storey measures no
    // column below): the beam runs to the outer face of the column above,
    // as its elevation draws it, and its bars to that face less the cover.
    if (estremo && w <= 0 && ap.Dimpsu > 0)
        w = std::round(10 * ap.Dimpsu);
    return std::max(w, 0.0f);
}

float AsseFerriTravata(float copriferro, const std::vector<const checkdata::TCampata*>& campate)
{
    uint8_t staffa = 0, barra = 0;
    for (const checkdata::TCampata* c : campate) {
        if (!c || c->Mater != checkdata::MatCA)
            continue;
        if (const auto st = StaffeCampataCA(*c); st && st->Diametro > 0)
            staffa = std::max(staffa, static_cast<uint8_t>(std::clamp(st->Diametro, 0, 255)));
        const auto pf = c->Mat_CA.PreFle(0);
        const int ne = std::min<int>(pf.B(checkdata::TCampataPreFleSLU::NumElemVer), 101);
        const int ns = std::min<int>(pf.B(checkdata::TCampataPreFleSLU::NumSezPerElemVer), 9);
        const auto facce = LeggiFerriFacceCampata(*c);
        const auto posa = LeggiFerriDaPosare(*c);
        for (int e = 0; e < ne; ++e)
            for (int d = 0; d < ns; ++d) {
                const std::size_t ue = static_cast<std::size_t>(e), ud = static_cast<std::size_t>(d);
                // A section the line laid is laid from its counts to lay.
                if (ue < facce.size() && ud < facce[ue].size() && ue < posa.size() && ud < posa[ue].size() &&
                    facce[ue][ud].Origine == TOrigineFerriFacce::Posate && !posa[ue][ud].Vuota()) {
                    const auto& q = posa[ue][ud];
                    barra = std::max({barra, static_cast<uint8_t>(q.NumSup > 0 ? q.DiamSup : 0),
                                      static_cast<uint8_t>(q.NumInf > 0 ? q.DiamInf : 0)});
                    continue;
                }
                const auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx +
                                                     96 * (9 * ue + ud));
                barra = std::max({barra, a.DiamA1, a.DiamA2});
            }
    }
    return checkdata::AsseBarraDaFaccia(copriferro, staffa, barra);
}

float AsseFerriTravata(float copriferro, const std::vector<checkdata::TCampata>& campate)
{
    std::vector<const checkdata::TCampata*> p;
    for (const auto& c : campate)
        p.push_back(&c);
    return AsseFerriTravata(copriferro, p);
}

namespace {

constexpr std::size_t InizioFerriSezioni = checkdata::TCampata_Mat_CA::PreFleSLU + checkdata::TCampataPreFleSLU::SezioniEx;
constexpr std::size_t DimFerriSezioni =
    checkdata::TCampataPreFleSLU::SezioniExIdInput - checkdata::TCampataPreFleSLU::SezioniEx;
static_assert(InizioFerriSezioni + DimFerriSezioni <= checkdata::TCampata_Mat_CA::PreFleSLC);

// The lent records' bar bytes, put back as they were taken when the layout
// is done with them, also when it fails: the last taken first, so that a
// record lent twice ends as it came.
struct TRestituzioneCampate {
    std::vector<std::pair<checkdata::TCampata*, TFerriSezioniCampata>> Prese;
    TRestituzioneCampate() = default;
    TRestituzioneCampate(const TRestituzioneCampate&) = delete;
    TRestituzioneCampate& operator=(const TRestituzioneCampate&) = delete;
    ~TRestituzioneCampate()
    {
        for (auto it = Prese.rbegin(); it != Prese.rend(); ++it)
            it->second.Rimetti(*it->first);
    }
};

TFamiglieLinea LeggiFamiglieTravataDa(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                      bool allinea, const std::vector<checkdata::TCampata>* inMemoria,
                                      const TCampatePrestate* prestate);

} // namespace

void TFerriSezioniCampata::Prendi(const checkdata::TCampata& c)
{
    const uint8_t* p = c.Mat_CA.Norm.data() + InizioFerriSezioni;
    Byte.assign(p, p + DimFerriSezioni);
}

void TFerriSezioniCampata::Rimetti(checkdata::TCampata& c) const
{
    if (Byte.size() == DimFerriSezioni)
        std::memcpy(c.Mat_CA.Norm.data() + InizioFerriSezioni, Byte.data(), DimFerriSezioni);
}

TFamiglieLinea LeggiFamiglieTravata(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                    bool allinea, const std::vector<checkdata::TCampata>* inMemoria)
{
    return LeggiFamiglieTravataDa(modello, travata, allinea, inMemoria, nullptr);
}

TFamiglieLinea LeggiFamiglieTravata(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                    bool allinea, const TCampatePrestate& prestate)
{
    return LeggiFamiglieTravataDa(modello, travata, allinea, nullptr, &prestate);
}

namespace {

TFamiglieLinea LeggiFamiglieTravataDa(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                      bool allinea, const std::vector<checkdata::TCampata>* inMemoria,
                                      const TCampatePrestate* prestate)
{
    using checkdata::TCampataPreFleSLU;
    const std::size_t n = travata.Campate.size();
    if (n == 0 || travata.Appoggi.size() != n + 1 || travata.Ncamp != static_cast<int32_t>(n))
        throw vantor::EMovra("La travata del piano " + std::to_string(travata.Piano) + ", telaio " +
                             std::to_string(travata.NumTel) + " non ha campate e appoggi coerenti");
    const auto& pref = checkdata::PreferenzeVerifiche();
    const auto& dg = modello.DatiGenModello.StrutturaDatiGenerali;
    const bool euro = dg.Codici.Normativa == vantor::TNormativa::Eurocodici ||
                      pref.Varie.PersAncor_TipoNormativa == PersAnc_TipNorm_Euro;

    TLineaFerri base;
    base.Copriferro = travata.Cop * 10;
    base.LunghezzaMax = pref.LungCommFer > 0 ? static_cast<float>(pref.LungCommFer) * 10 : 11400.0f;
    const auto& v = pref.Varie;
    const bool personali = v.PersAncor_Attiva && !euro;
    base.NumDiametri = DiametriAncoraggioTravate(modello);
    if (personali) {
        base.Faccia6fi = v.PersAncor_6fiFacciaPil;
        base.FondiSup = v.PersAncor_FerSupInMezzeria;
        base.FondiInf = v.PersAncor_FerInfInMezzeria;
        base.DoppiaPiegaSup = v.PersAncor_FerSupDoppiaPiega;
        base.DoppiaPiegaInf = v.PersAncor_FerInfDoppiaPiega;
    }
    const auto& od = OpzioniDisegnoFerri();
    base.InfInterrottiAgliAppoggi = travata.eTbs1 && !od.Tbs1FondiMonconiInferiori;
    if (od.AmmorsamentiMonconi)
        base.AmmorsamentoMonconi = 10.0f * od.LungAmmorsamentoMonconi;
    // Critical zones of dissipative beams: 1.5 h in the high ductility
    // class, h in the low one.
    const uint8_t cd = dg.Codici.ClasseDuttilita;
    const float fattoreZona = cd == 1 ? 1.5f : cd == 2 ? 1.0f : 0.0f;
    for (std::size_t k = 0; k <= n; ++k) {
        const auto& ap = travata.Appoggi[k];
        base.Appoggi.push_back(LarghezzaAppoggioLinea(travata, k));
        base.ColonnaSotto.push_back(std::round(10 * ap.Dimpin) > 0 || ((k == 0 || k == n) && ap.DimTraOrt > 0));
        base.ColonnaSopra.push_back(ap.Dimpsu > 0);
    }
    TFamiglieLinea f{base, base, base, base, base};
    f.AncoraggioPersonalizzato = personali;

    const int64_t nCampate = checkdata::TCampata::FileSize();
    std::error_code ec;
    const bool conPareti = std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"), ec);
    const int64_t nPareti = conPareti ? checkdata::TParete::FileSize() : 0;
    // Every span of the line at once: the alignment at a support changes both.
    std::vector<std::unique_ptr<checkdata::TCampata>> record(n + 1);
    std::vector<checkdata::TCampata*> campate(n + 1, nullptr);
    TRestituzioneCampate restituzione;
    for (std::size_t v = 0; v < n; ++v) {
        const auto& tc = travata.Campate[v];
        if (tc.Campata < 1)
            continue;
        if (tc.Campata > nCampate)
            throw vantor::EMovra("La campata " + std::to_string(tc.Campata) +
                                 " della travata non è nel file delle campate");
        // A record lent (its bar bytes kept to be put back), made as a
        // copy, or built and read: a fresh record is already clear.
        if (prestate && v < prestate->size() && (*prestate)[v]) {
            checkdata::TCampata* c = (*prestate)[v];
            restituzione.Prese.emplace_back(c, TFerriSezioniCampata{});
            restituzione.Prese.back().second.Prendi(*c);
            campate[v + 1] = c;
        } else {
            if (inMemoria && v < inMemoria->size()) {
                record[v + 1] = std::make_unique<checkdata::TCampata>((*inMemoria)[v]);
            } else {
                record[v + 1] = std::make_unique<checkdata::TCampata>();
                record[v + 1]->FileRead(tc.Campata - 1);
            }
            campate[v + 1] = record[v + 1].get();
        }
        FerriDaPosareNelRecordGen(*campate[v + 1]);
    }
    // Taken from the records as read (the elevation and the editor read
    // them so), before the alignment moves bars at the supports.
    const std::vector<const checkdata::TCampata*> lette(campate.begin(), campate.end());
    const float asse = 10 * AsseFerriTravata(travata.Cop, lette);
    if (allinea) {
        TSezioneAppoggio sezA, sezB;
        std::vector<uint8_t> flag(n + 1, 0);
        for (std::size_t v = 1; v < n; ++v)
            AllineaFerriNodoTravata(modello, true, static_cast<int>(v), sezA, sezB, flag, campate, travata);
    }
    auto p = std::make_unique<checkdata::TParete>();
    float x = 0;
    for (std::size_t v = 0; v < n; ++v) {
        const auto& tc = travata.Campate[v];
        TCampataLinea cl;
        cl.Xi = x;
        std::vector<float> segmenti;
        bool armata = false;
        checkdata::TCampata* c = campate[v + 1];
        if (c) {
            auto AggiungiSegmentoCampata = [&](float lunghezza) { segmenti.push_back(lunghezza * 10); };
            // A member of `Segmenti` solver elements gives as many equal
            // segments; one whose sections were reduced gives the whole span.
            const bool riduzione = c->Mat_CA.Norm.GetBoolean(checkdata::TCampata_Mat_CA::RiduzioneSezioni);
            auto AggiungiElementoCampata = [&](int32_t j) {
                if (riduzione) {
                    AggiungiSegmentoCampata(c->Luce);
                    return;
                }
                const int s = c->Aste.Segmenti[static_cast<std::size_t>(j)];
                for (int k = 0; k < s; ++k)
                    AggiungiSegmentoCampata(c->Aste.Luci[static_cast<std::size_t>(j)] / static_cast<float>(s));
            };
            for (int32_t j = 1; j <= (riduzione ? 1 : c->Aste.Conta()); ++j)
                AggiungiElementoCampata(j);
            float l = 0;
            for (float s : segmenti)
                l += s;
            cl.Xf = x + l;
            // The members' slopes in line order: a reversed span is run the
            // other way, its rises falls.
            bool pendenza = false;
            for (int32_t j = 1; j <= c->Aste.Conta(); ++j) {
                const std::size_t jj = static_cast<std::size_t>(tc.InvCampata ? c->Aste.Conta() + 1 - j : j);
                const float a = c->Aste.AlzoRad[jj];
                if (!std::isfinite(a) || std::fabs(a) >= 1.5f)
                    throw vantor::EMovra("La campata " + std::to_string(tc.Campata) +
                                         " della travata ha un'asta di pendenza non valida");
                cl.LungAste.push_back(10 * c->Aste.Luci[jj]);
                cl.InclAste.push_back(tc.InvCampata ? -a : a);
                pendenza = pendenza || a != 0.0f;
            }
            if (!pendenza) {
                cl.LungAste.clear();
                cl.InclAste.clear();
            }
            armata = c->Mater == checkdata::MatCA;
        } else {
            const int64_t ip = -static_cast<int64_t>(tc.Campata) - 1;
            if (ip >= nPareti)
                throw vantor::EMovra("La parete " + std::to_string(ip + 1) +
                                     " della travata non è nel file delle pareti");
            p->FileRead(ip);
            // A wall counts once with its whole length, whatever its elements.
            cl.Xf = x + vantor::Matematica3d::Distanza3D(p->Pai, p->Paf) * 10;
            cl.Parete = true;
        }
        x = cl.Xf;
        TCampataLinea ang = cl, cont = cl, lat = cl, agg = cl, sag = cl;
        if (armata) {
            if (c->Piano >= std::size(pref.Piano))
                vantor::LanciaRangeError(c->Piano, 0, static_cast<long long>(std::size(pref.Piano)) - 1);
            const auto& sez = modello.EditorTipologie.Tipologia(c->Tipologia);
            // The steel the span was checked with: the storey's beam steel,
            // else the section type's own (as the span check takes it).
            int acciaio = pref.Piano[c->Piano].b[prefs::piano::Tra_CA_Lon_Mat];
            if (acciaio < 1 || acciaio > vantor2::NumMaterialiPerTipo)
                acciaio = sez.NumMateriale2;
            if (acciaio < 1 || acciaio > vantor2::NumMaterialiPerTipo)
                throw vantor::EMovra("Manca l'acciaio delle travi nelle preferenze del piano " +
                                     std::to_string(c->Piano));
            if (sez.NumMateriale < 1 || sez.NumMateriale > vantor2::NumMaterialiPerTipo)
                vantor::LanciaRangeError(sez.NumMateriale, 1, vantor2::NumMaterialiPerTipo);
            const auto ad = MaterialiAderenzaCA(modello, sez.NumMateriale, acciaio);
            cl.Mat = {ad.fyk, ad.GammaS, ad.fctk, ad.GammaC, ad.Norma};
            const TFormaSezione formaSez = FormaSezione(sez.Forma);
            cl.Altezza = 10 * (formaSez == TFormaSezione::Circolare ? sez.D[1] : sez.D[2]);
            if (cl.Altezza <= 0)
                throw vantor::EMovra("La sezione della campata " + std::to_string(tc.Campata) + " non ha altezza");
            cl.ZonaCritica = fattoreZona * cl.Altezza;
            // The width the bars of a face share: the web (the width of a
            // rectangle turned on its side is its height).
            {
                const float giro = std::fmod(std::fmod(sez.Angolo, 360.0f) + 360.0f, 360.0f);
                const bool diFianco = std::fabs(giro - 90) <= 0.001f || std::fabs(giro - 270) <= 0.001f;
                if (formaSez == TFormaSezione::Rettangolare || formaSez == TFormaSezione::aT ||
                    formaSez == TFormaSezione::aL)
                    cl.Larghezza = 10 * (diFianco && formaSez == TFormaSezione::Rettangolare ? sez.D[2] : sez.D[1]);
                else if (formaSez == TFormaSezione::DoppioT)
                    cl.Larghezza = 10 * sez.D[3];
            }
            // The flanges of a tee or a double tee, where the web lies
            // between them (the web side bars stay in the web).
            {
                char16_t forma = 0;
                std::vector<float> dim;
                float h = 0, angolo = sez.Angolo;
                if (checkdata::FormaEDimensioniSezione(sez, 0, forma, dim, h, angolo) && dim.size() >= 5) {
                    const float giro = std::fmod(std::fmod(angolo, 360.0f) + 360.0f, 360.0f);
                    const bool dritta = giro <= 0.001f || giro >= 359.999f, capovolta = std::fabs(giro - 180) <= 0.001f;
                    if (FormaSezione(forma) == TFormaSezione::aT && (dritta || capovolta))
                        (dritta ? cl.AlaSup : cl.AlaInf) = dim[3];
                    else if (FormaSezione(forma) == TFormaSezione::Fondazione && dritta)
                        cl.AlaInf = dim[3];
                    else if (FormaSezione(forma) == TFormaSezione::DoppioT && (dritta || capovolta) && dim.size() >= 8) {
                        cl.AlaSup = dritta ? dim[5] : dim[7];
                        cl.AlaInf = dritta ? dim[7] : dim[5];
                    }
                }
            }
            ang = cont = lat = agg = sag = cl;
            const auto pf = c->Mat_CA.PreFle(0);
            const int ne = pf.B(TCampataPreFleSLU::NumElemVer), ns = pf.B(TCampataPreFleSLU::NumSezPerElemVer);
            if (ne > 101)
                vantor::LanciaRangeError(ne, 0, 101);
            if (ns > 9)
                vantor::LanciaRangeError(ns, 0, 9);
            const bool inv = tc.InvCampata;
            // One check element over a span of several segments (the check
            // run checks a straight span as one element): its sections run
            // along the whole span.
            if (ne == 1 && segmenti.size() > 1) {
                float l = 0;
                for (float s : segmenti)
                    l += s;
                segmenti.assign(1, l);
            }
            // An existing building: the bars the user put in, where there are some.
            std::unique_ptr<checkdata::TFerriAsta> esistenti;
            if (dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto && c->Aste.Conta() >= 1) {
                esistenti = std::make_unique<checkdata::TFerriAsta>();
                if (!checkdata::LeggiArmatureAsta(modello, c->Aste.Id[1].LocPia, c->Aste.Id[1].LocNum, 0, *esistenti))
                    esistenti.reset();
            }
            // The stations stand where the span's check sections stand: from
            // the face of a column support, not its axis (the half width is
            // no part of the clear span), evenly over each element between,
            // so that the bars laid for a station are those its section is
            // checked with.
            const std::size_t nEl = std::min(segmenti.size(), static_cast<std::size_t>(std::max(ne, 0)));
            const float filoIni = 10 * checkdata::FiloAppoggioCampata(*c, true);
            const float filoFin = 10 * checkdata::FiloAppoggioCampata(*c, false);
            float inizio = 0;
            for (std::size_t e = 0; e < nEl; ++e) {
                const float da = e == 0 ? filoIni : 0.0f;
                const float tratto = std::max(0.0f, segmenti[e] - da - (e + 1 == nEl ? filoFin : 0.0f));
                for (int d = 0; d < ns; ++d) {
                    const std::size_t k = 9 * e + static_cast<std::size_t>(d);
                    auto a = TArmInSezTrasv::Leggi(pf.data() + TCampataPreFleSLU::SezioniEx + 96 * k);
                    if (esistenti) {
                        const int g = std::clamp<int>(pf.B(TCampataPreFleSLU::SezioniExIdInput + k), 1, 10);
                        if (esistenti->NumBarre(g) > 0) {
                            a = ftArmaturaEsistente(*esistenti, g);
                            f.ArmatureEsistenti = true;
                        }
                    }
                    const float xl = inizio + da + (ns > 1 ? tratto * static_cast<float>(d) / (ns - 1) : 0.0f);
                    const float xs = inv ? cl.Xf - xl : cl.Xi + xl;
                    ang.Sezioni.push_back({xs, a.NumFerriA2 + a.NumFerriA2Agg, a.NumFerriA1 + a.NumFerriA1Agg});
                    const uint8_t d1 = a.DiamA1 ? a.DiamA1 : a.DiamA2, d2 = a.DiamA2 ? a.DiamA2 : a.DiamA1;
                    ang.DiamSup = std::max(ang.DiamSup, d2);
                    ang.DiamInf = std::max(ang.DiamInf, d1);
                    cont.Sezioni.push_back({xs, a.NumFerriContSup, a.NumFerriContInf});
                    cont.DiamSup = cont.DiamInf = std::max(cont.DiamSup, a.DiamCont);
                    lat.Sezioni.push_back({xs, a.NumFerriA4, a.NumFerriA3});
                    lat.DiamSup = lat.DiamInf = std::max(lat.DiamSup, a.DiamLaterali ? a.DiamLaterali : d1);
                    const int32_t da = a.DiamAgg;
                    if (da < 0 || da > 255)
                        vantor::LanciaRangeError(da, 0, 255);
                    agg.Sezioni.push_back({xs, a.NumFerriAggSup, a.NumFerriAggInf});
                    agg.DiamSup = agg.DiamInf = std::max<uint8_t>(agg.DiamSup, static_cast<uint8_t>(da));
                    // In line order: the bars rising towards the span's start
                    // rise towards the line's end in a reversed span.
                    sag.Sezioni.push_back(
                        {xs, inv ? a.NumSagomati2 : a.NumSagomati1, inv ? a.NumSagomati1 : a.NumSagomati2});
                    sag.DiamSup = sag.DiamInf = std::max(sag.DiamSup, a.DiamSagomati);
                }
                inizio += segmenti[e];
            }
        }
        f.Angolo.Campate.push_back(ang);
        f.Continui.Campate.push_back(cont);
        f.Laterali.Campate.push_back(lat);
        f.Aggiunti.Campate.push_back(agg);
        f.Sagomati.Campate.push_back(sag);
    }
    // The model's cover is the clear cover to the stirrups: the bars lie a
    // stirrup and half a bar deeper, the depth their spans were checked at.
    for (TLineaFerri* fam : {&f.Angolo, &f.Continui, &f.Laterali, &f.Aggiunti, &f.Sagomati})
        fam->Copriferro = asse;
    // The bars each face holds at a section, every family together: the
    // spacing their anchorages see across the web.
    for (std::size_t v = 0; v < n; ++v) {
        int32_t sup = 0, inf = 0;
        const auto& a = f.Angolo.Campate[v].Sezioni;
        for (std::size_t j = 0; j < a.size(); ++j) {
            int32_t s = 0, i = 0;
            for (const TLineaFerri* fam : {&f.Angolo, &f.Continui, &f.Aggiunti})
                if (j < fam->Campate[v].Sezioni.size()) {
                    s += std::max(0, fam->Campate[v].Sezioni[j].Sup);
                    i += std::max(0, fam->Campate[v].Sezioni[j].Inf);
                }
            sup = std::max(sup, s);
            inf = std::max(inf, i);
        }
        for (TLineaFerri* fam : {&f.Angolo, &f.Continui, &f.Laterali, &f.Aggiunti, &f.Sagomati}) {
            fam->Campate[v].FerriSup = sup;
            fam->Campate[v].FerriInf = inf;
        }
    }
    return f;
}

} // namespace

namespace {

// One straight piece of a face as the station layout leaves it: `n` bars
// from x0 to x1 (x0 < x1) at depth y.
struct TPezzoFacciaFt {
    int32_t N = 0;
    uint8_t Fi = 0;
    float X0 = 0, X1 = 0, Y = 0;
    uint8_t Tipo = 0;
};

bool ftVicini(float a, float b) { return std::fabs(a - b) <= 1.0f; }

// The span of the line whose support `x` is the axis of, or -1; `interno`
// tells a support between two spans.
int ftAppoggioAsse(const TLineaFerri& l, float x, bool& interno)
{
    const std::size_t nc = l.Campate.size();
    for (std::size_t k = 0; k <= nc; ++k) {
        const float asse = k < nc ? l.Campate[k].Xi : l.Campate[nc - 1].Xf;
        if (ftVicini(asse, x)) {
            interno = k > 0 && k < nc;
            return static_cast<int>(k);
        }
    }
    interno = false;
    return -1;
}

// One face of a bar family laid by span stations: the straight bars and the
// quarter-span stubs of each span from the bars its stations ask for, joined
// over the supports where they fit a stock bar. Then what the station layout
// leaves to the line: the pieces still meeting on an inner support are made
// one bar (the larger diameter, so no steel is lost) because a lap there
// would lie in the critical zone by the column; every end on a support axis
// is anchored (through the end columns to their outer face less the cover,
// turned along the column for what is left of the anchorage; over an inner
// support an anchorage length into the next span); a bar longer than a
// stock bar is cut, the laps moved out of the supports and their critical
// zones.
void ftPosaFacciaPerStazioni(const TLineaFerri& fam, bool sup, uint8_t tipoDiritto, TFerriOtt& lavoro)
{
    TLineaFerri linea = fam;
    bool qualcuno = false, posabile = true;
    for (auto& c : linea.Campate) {
        const uint8_t d = sup ? c.DiamSup : c.DiamInf;
        c.DiamSup = c.DiamInf = d;
        for (auto& s : c.Sezioni) {
            if (s.Sup < 0 || s.Sup > MaxFerriFaccia || s.Inf < 0 || s.Inf > MaxFerriFaccia)
                vantor::LanciaRangeError(std::max(s.Sup, s.Inf), 0, MaxFerriFaccia);
            (sup ? s.Inf : s.Sup) = 0;
            if (c.Mat.fyk <= 0)
                (sup ? s.Sup : s.Inf) = 0;
            qualcuno = qualcuno || (sup ? s.Sup : s.Inf) > 0;
        }
        if (c.Mat.fyk <= 0 || !(c.Altezza > 2 * linea.Copriferro))
            posabile = false;
        else if (d == 0 && [&] {
                     for (const auto& s : c.Sezioni)
                         if ((sup ? s.Sup : s.Inf) > 0)
                             return true;
                     return false;
                 }())
            throw vantor::EMovra("La campata " + std::to_string(&c - linea.Campate.data() + 1) +
                                 " della travata chiede ferri senza diametro");
    }
    if (!qualcuno)
        return;
    if (!posabile) {
        // A wall or an unreinforced span in the line: the station layout has
        // no step for a line broken by them; the run-by-run layout lays it.
        GeneraFamigliaFerriTravata(linea, TModoFamiglia::Continua, tipoDiritto, tipoDiritto, false, lavoro);
        return;
    }
    TFerriOtt stazioni;
    std::string errore;
    if (!FerriTravataPerStazioni(linea, stazioni, errore))
        throw vantor::EMovra(errore);
    using namespace checkdata;
    const uint8_t dirittoFaccia = sup ? TF_DirittoSup : TF_DirittoInf;
    // The user asks the joints of this face at mid-span: two straight bars
    // meeting on an inner support are lapped in the middle of a span beside
    // it instead, where one fits (else they are made one bar below).
    if (sup ? linea.FondiSup : linea.FondiInf) {
        TDatiFondiAppoggi g;
        const std::size_t n = linea.Campate.size();
        g.nCampate = static_cast<int32_t>(n);
        g.NumDiametri = linea.NumDiametri;
        g.AncoraggioDaMateriali = linea.NumDiametri > 0 ? 0 : 1;
        g.Tipo = dirittoFaccia;
        g.LunghezzaMassima = linea.LunghezzaMax > 0 ? linea.LunghezzaMax : 11400.0f;
        g.ZoneVietate = ftZoneSenzaSovrapposizioni(linea);
        g.Larghezze = TVettS(linea.Appoggi.begin(), linea.Appoggi.end());
        auto& D = g.DatiFusione;
        for (const auto& c : linea.Campate) {
            D.CoordAssePil.push_back(c.Xi);
            D.AltezzaSez.push_back(c.Altezza);
            D.BaseSez.push_back(c.Larghezza);
            g.Sezioni.Forme.push_back(u'R');
            g.Sezioni.Dimensioni.push_back({c.Larghezza, c.Altezza, linea.Copriferro});
            g.Assi.push_back({{c.Xi, 0}, {c.Xf, 0}});
            g.PezziCampata.push_back(1);
            g.LunghezzaBase.push_back(c.Altezza);
            g.fyk.push_back(c.Mat.fyk);
            g.GammaS.push_back(c.Mat.GammaS);
            g.fctk.push_back(c.Mat.fctk);
            g.GammaC.push_back(c.Mat.GammaC);
            if (c.Mat.fyk > 0)
                g.Normativa = c.Mat.Norma;
            // fck back from fctk,0.05 = 0.7 x 0.30 fck^(2/3) (MPa; NTC 2018
            // §11.2.10.2), the form the bond rule of the anchorage takes.
            g.fck.push_back(10.0f * std::pow(std::max(0.0f, c.Mat.fctk) / 10.0f / 0.21f, 1.5f));
        }
        D.CoordAssePil.push_back(linea.Campate.back().Xf);
        D.EstradossoTrave.assign(n + 1, 0.0f);
        D.InclInizCamp.assign(n, 0.0f);
        D.InclFinCamp.assign(n, 0.0f);
        FondiFerriSugliAppoggi(g, stazioni);
    }
    std::vector<TPezzoFacciaFt> pezzi;
    for (std::size_t k = 0; k < stazioni.Conta(); ++k) {
        const auto& p = stazioni.Coordinate[k];
        if (stazioni.nFerriPos[k] <= 0 || p.size() < 2)
            continue;
        // The line is laid flat: every piece runs at one depth (a piece
        // joined over a support keeps the support's point).
        TPezzoFacciaFt z;
        z.X0 = z.X1 = p[0].x;
        for (const auto& q : p) {
            if (!ftVicini(q.y, p[0].y))
                throw vantor::EMovra("Ferro della travata non rettilineo dalla disposizione per stazioni");
            z.X0 = std::min(z.X0, q.x);
            z.X1 = std::max(z.X1, q.x);
        }
        z.N = stazioni.nFerriPos[k];
        z.Fi = stazioni.fi[k];
        z.Y = p[0].y;
        z.Tipo = stazioni.TipoFerro[k] == dirittoFaccia ? tipoDiritto : stazioni.TipoFerro[k];
        pezzi.push_back(z);
    }
    // Pieces meeting on an inner support made one, as many bars as the
    // smaller piece holds; the rest of the larger stays and is anchored.
    for (bool unito = true; unito;) {
        unito = false;
        for (std::size_t a = 0; a < pezzi.size() && !unito; ++a) {
            bool interno = false;
            if (pezzi[a].N <= 0 || ftAppoggioAsse(linea, pezzi[a].X1, interno) < 0 || !interno)
                continue;
            for (std::size_t b = 0; b < pezzi.size() && !unito; ++b) {
                if (b == a || pezzi[b].N <= 0 || !ftVicini(pezzi[b].X0, pezzi[a].X1) ||
                    std::fabs(pezzi[b].Y - pezzi[a].Y) > 5.0f)
                    continue;
                const int32_t m = std::min(pezzi[a].N, pezzi[b].N);
                TPezzoFacciaFt z = pezzi[a].Fi >= pezzi[b].Fi ? pezzi[a] : pezzi[b];
                z.N = m;
                z.X0 = pezzi[a].X0;
                z.X1 = pezzi[b].X1;
                z.Tipo = ftMoncone(pezzi[a].Tipo) && ftMoncone(pezzi[b].Tipo) ? ftTipoMoncone(pezzi[a].Tipo, true)
                                                                                : tipoDiritto;
                pezzi[a].N -= m;
                pezzi[b].N -= m;
                pezzi.push_back(z);
                unito = true;
            }
        }
    }
    const TIntervalli vietate = ftZoneSenzaSovrapposizioni(linea);
    const float cop = linea.Copriferro;
    const std::size_t nc = linea.Campate.size();
    const float xs = linea.Campate.front().Xi - linea.Appoggi.front() / 2 + cop;
    const float xe = linea.Campate.back().Xf + linea.Appoggi.back() / 2 - cop;
    for (const auto& z : pezzi) {
        if (z.N <= 0)
            continue;
        // The span each end lies in (or its support serves).
        auto campataDi = [&](float x) {
            std::size_t v = 0;
            while (v + 1 < nc && x > linea.Campate[v].Xf - 1.0f)
                ++v;
            return v;
        };
        const std::size_t v0 = campataDi(z.X0 + 1.0f), v1 = campataDi(z.X1 - 1.0f);
        bool interno0 = false, interno1 = false;
        const int k0 = ftAppoggioAsse(linea, z.X0, interno0), k1 = ftAppoggioAsse(linea, z.X1, interno1);
        // The anchorages ask what the spans they run in ask: over an inner
        // support the span beyond it too.
        const int faccia = sup ? 1 : 2;
        const auto A0 = ftAncoraggiFaccia(linea, k0 > 0 && interno0 ? static_cast<std::size_t>(k0 - 1) : v0, v0, z.Fi,
                                          z.Y, faccia);
        const auto A1 = ftAncoraggiFaccia(linea, v1, k1 >= 0 && interno1 ? static_cast<std::size_t>(k1) : v1, z.Fi,
                                          z.Y, faccia);
        const float anc0 = A0.Diritto, anc1 = A1.Diritto;
        float h = 0;
        for (std::size_t v = v0; v <= v1; ++v)
            h = std::max(h, linea.Campate[v].Altezza);
        const float legMax = std::max(0.0f, h - 2 * cop - z.Fi);
        TBarra b;
        b.X0 = z.X0;
        b.X1 = z.X1;
        b.Y = z.Y;
        // With the double bend asked for the face, an end leg too short for
        // what is left of the anchorage turns again along the other face.
        const bool doppia = sup ? linea.DoppiaPiegaSup : linea.DoppiaPiegaInf;
        // A bottom bar cannot run on into a shallower span: at its depth it
        // would leave that span's concrete. Its end stays on the support's
        // axis, where the second pass bends it up at the column's far face.
        auto fuoriSezione = [&](std::size_t v) { return !sup && z.Y < -linea.Campate[v].Altezza + cop - 1.0f; };
        const bool resta0 = k0 > 0 && interno0 && fuoriSezione(static_cast<std::size_t>(k0 - 1));
        const bool resta1 = k1 >= 0 && interno1 && fuoriSezione(static_cast<std::size_t>(k1));
        // An end on an end support runs to its outer face less the cover, one
        // on an inner support an anchorage length on (to that face at most);
        // at the face a leg takes what the straight run leaves.
        if (k0 >= 0 && !resta0) {
            b.X0 = interno0 ? z.X0 - anc0 : xs;
            if (b.X0 <= xs) {
                b.X0 = xs;
                const float dritto = z.X0 + (interno0 ? 0.0f : ftInizioAncoraggio(linea, 0, z.Fi)) - xs;
                if (anc0 > dritto)
                    ftGambaEstremo(linea, 0, sup, A0.Piegato - dritto, legMax, doppia, b.Piega0, b.Ritorno0);
            }
        }
        if (k1 >= 0 && !resta1) {
            b.X1 = interno1 ? z.X1 + anc1 : xe;
            if (b.X1 >= xe) {
                b.X1 = xe;
                const float dritto = xe - z.X1 + (interno1 ? 0.0f : ftInizioAncoraggio(linea, nc, z.Fi));
                if (anc1 > dritto)
                    ftGambaEstremo(linea, nc, sup, A1.Piegato - dritto, legMax, doppia, b.Piega1, b.Ritorno1);
            }
        }
        // A stub serves the sections within an eighth of the clear span from
        // its support's face (the span's check sections run face to face):
        // its end in the span lies an anchorage length beyond them.
        if (ftMoncone(z.Tipo)) {
            auto ottavo = [&](std::size_t v) {
                const auto& c = linea.Campate[v];
                const float luce = (c.Xf - linea.Appoggi[v + 1] / 2) - (c.Xi + linea.Appoggi[v] / 2);
                return std::max(luce, 0.0f) / 8;
            };
            const auto& c0 = linea.Campate[v0];
            if (k0 < 0 && z.X1 >= c0.Xf - 1.0f)
                b.X0 = std::min(b.X0, std::max(c0.Xi, c0.Xf - linea.Appoggi[v0 + 1] / 2 - ottavo(v0) - anc0));
            const auto& c1 = linea.Campate[v1];
            if (k1 < 0 && z.X0 <= c1.Xi + 1.0f)
                b.X1 = std::max(b.X1, std::min(c1.Xf, c1.Xi + linea.Appoggi[v1] / 2 + ottavo(v1) + anc1));
        }
        // Legs turn into the section: down from the top, up from the bottom.
        if (sup) {
            b.Piega0 = -b.Piega0;
            b.Piega1 = -b.Piega1;
        }
        const std::size_t primo = lavoro.Conta();
        ftPosaBarra(lavoro, linea, vietate, b, z.Fi, z.Tipo, std::max(anc0, anc1),
                    std::max(A0.Sovrapposizione, A1.Sovrapposizione), sup ? linea.FondiSup : linea.FondiInf);
        for (std::size_t k = primo; k < lavoro.Conta(); ++k)
            lavoro.nFerriPos[k] = z.N;
    }
}

} // namespace

void GeneraFerriDiPareteTravata(const TLineaFerri& linea, TFerriOtt& lavoro)
{
    const std::size_t nc = linea.Campate.size();
    if (nc == 0)
        return;
    if (linea.Appoggi.size() != nc + 1)
        throw vantor::EMovra("Travata con " + std::to_string(nc) + " campate e " +
                             std::to_string(linea.Appoggi.size()) + " appoggi");
    // Rows of each span, in line order: x0, x1, depth, diameter.
    struct TFila {
        float X0, X1, Y;
        uint8_t Fi;
        float Anc, Lap;
    };
    std::vector<TFila> file;
    for (std::size_t v = 0; v < nc; ++v) {
        const auto& c = linea.Campate[v];
        if (c.Mat.fyk <= 0 || c.Sezioni.empty() || !(c.Altezza > 0))
            continue;
        const auto& s0 = c.Sezioni.front();
        if (s0.Sup < 0 || s0.Inf < 0 || s0.Sup > MaxFerriFaccia || s0.Inf > MaxFerriFaccia)
            vantor::LanciaRangeError(std::max(s0.Sup, s0.Inf), 0, MaxFerriFaccia);
        // The span's side bars over both faces: a row is a bar on each face
        // (an odd bar is left out).
        const int32_t righe = (s0.Sup + s0.Inf) / 2;
        if (righe <= 0)
            continue;
        const uint8_t fi = c.DiamInf;
        if (fi == 0)
            throw vantor::EMovra("La campata " + std::to_string(v + 1) +
                                 " della travata chiede ferri di parete senza diametro");
        // Evenly over the web's height, strictly between its flanges; the
        // bond of each row by its depth.
        const float anima = c.Altezza - std::max(0.0f, c.AlaSup) - std::max(0.0f, c.AlaInf);
        if (!(anima > 0))
            continue;
        for (int32_t k = 1; k <= righe; ++k) {
            const float y = -std::max(0.0f, c.AlaSup) - static_cast<float>(k) * anima / static_cast<float>(righe + 1);
            const auto a = AncoraggioBarraLinea(linea, v, fi, -y, 0, false);
            file.push_back(
                {c.Xi, c.Xf, y, fi, LunghezzaAncoraggioLinea(linea, v, fi, a), LunghezzaSovrapposizioneLinea(linea, v, fi, a)});
        }
    }
    // Rows that continue each other over a support made one.
    for (bool unita = true; unita;) {
        unita = false;
        for (std::size_t a = 0; a < file.size() && !unita; ++a)
            for (std::size_t b = 0; b < file.size() && !unita; ++b)
                if (a != b && ftVicini(file[a].X1, file[b].X0) && ftVicini(file[a].Y, file[b].Y) &&
                    file[a].Fi == file[b].Fi) {
                    file[a].X1 = file[b].X1;
                    file[a].Anc = std::max(file[a].Anc, file[b].Anc);
                    file[a].Lap = std::max(file[a].Lap, file[b].Lap);
                    file.erase(file.begin() + static_cast<std::ptrdiff_t>(b));
                    unita = true;
                }
    }
    // An end still on a support axis runs through the column to its far
    // face, less the cover.
    TDatiFusioneFerri assi;
    for (std::size_t v = 0; v < nc; ++v)
        assi.CoordAssePil.push_back(linea.Campate[v].Xi);
    assi.CoordAssePil.push_back(linea.Campate[nc - 1].Xf);
    assi.EstradossoTrave.assign(nc + 1, 0.0f);
    TFerriOtt righe;
    for (const auto& f : file)
        righe.Aggiungi(2, f.Fi, {{f.X0, f.Y}, {f.X1, f.Y}}, checkdata::TF_FerroDiPareteAnima_Inf);
    TagliaFerriDiParetePilastri(static_cast<int32_t>(nc), assi, TVettS(linea.Appoggi.begin(), linea.Appoggi.end()),
                                righe, linea.Copriferro);
    const TIntervalli vietate = ftZoneSenzaSovrapposizioni(linea);
    for (std::size_t r = 0; r < file.size(); ++r) {
        const auto& f = file[r];
        TBarra b;
        b.Y = f.Y;
        b.X0 = righe.Coordinate[r].front().x;
        b.X1 = righe.Coordinate[r].back().x;
        const std::size_t primo = lavoro.Conta();
        ftPosaBarra(lavoro, linea, vietate, b, f.Fi, checkdata::TF_FerroDiPareteAnima_Inf, f.Anc, f.Lap);
        for (std::size_t k = primo; k < lavoro.Conta(); ++k) {
            lavoro.nFerriPos[k] = 2;
            lavoro.AncoraggioIniziale[k] = lavoro.AncoraggioFinale[k] = 0;
            lavoro.AncoraggioAggiuntoIniziale[k] = lavoro.AncoraggioAggiuntoFinale[k] = 0;
        }
    }
}

void PosaFerriLinea(const TFamiglieLinea& famiglie, TFerriOtt& lavoro)
{
    using namespace checkdata;
    TFamiglieLinea f = famiglie;
    const float lmax = famiglie.Angolo.LunghezzaMax > 0 ? famiglie.Angolo.LunghezzaMax : 11400.0f;
    // Bent onto sloping members a bar may come out longer than laid flat
    // (a piece run straight on past a kink): laid again shorter until every
    // bar fits a stock bar.
    for (int prova = 0;; ++prova) {
        lavoro = TFerriOtt{};
        // Top and bottom bars by span stations, face by face (each face keeps
        // its own diameter).
        for (const TLineaFerri* fam : {&f.Angolo, &f.Continui, &f.Aggiunti}) {
            ftPosaFacciaPerStazioni(*fam, true, TF_DirittoSup, lavoro);
            ftPosaFacciaPerStazioni(*fam, false, TF_DirittoInf, lavoro);
        }
        GeneraFerriDiPareteTravata(f.Laterali, lavoro);
        // Bent-up bars: the station layout has no step for them from the
        // check records yet; the run-by-run layout lays them.
        GeneraFerriSagomatiTravata(f.Sagomati, lavoro);
        SpostaFerriSovrappostiTravata(f.Angolo, lavoro);
        // Bars taken from an existing building keep the shape they have.
        const float amm = f.ArmatureEsistenti ? 0.0f : f.Aggiunti.AmmorsamentoMonconi;
        CalcolaPiegaMonconi(amm > 0 ? 1 : 0, lavoro, amm);
        const float eccesso = PiegaFerriSulleAste(famiglie.Angolo, lavoro);
        if (eccesso <= 0)
            return;
        if (prova >= 5)
            throw vantor::EMovra("Le barre della travata piegate sulle aste inclinate superano la lunghezza "
                                 "commerciale di " +
                                 std::to_string(static_cast<int>(lmax)) + " mm");
        for (TLineaFerri* fam : {&f.Angolo, &f.Continui, &f.Laterali, &f.Aggiunti, &f.Sagomati})
            fam->LunghezzaMax -= eccesso + 10.0f;
    }
}

namespace {

void CreaFerriTravataDa(const nubrel::TInputMovra& modello, bool apriFile, checkdata::TTravata& travata,
                        TArrayFerroTravata& ferri, std::vector<std::string>* Avvisi,
                        const std::vector<checkdata::TCampata>* campate, const TCampatePrestate* prestate,
                        std::string* Errore);

} // namespace

void CreaFerriTravata(const nubrel::TInputMovra& modello, bool apriFile, checkdata::TTravata& travata,
                      TArrayFerroTravata& ferri, bool VarianteDisegno, std::vector<std::string>* Avvisi,
                      const std::vector<checkdata::TCampata>* campate, std::string* Errore)
{
    // Every bar is laid the same way for the drawing and for the schedules.
    (void)VarianteDisegno;
    CreaFerriTravataDa(modello, apriFile, travata, ferri, Avvisi, campate, nullptr, Errore);
}

void CreaFerriTravataPrestate(const nubrel::TInputMovra& modello, checkdata::TTravata& travata,
                              TArrayFerroTravata& ferri, std::vector<std::string>* Avvisi,
                              const TCampatePrestate& campate, std::string* Errore)
{
    CreaFerriTravataDa(modello, false, travata, ferri, Avvisi, nullptr, &campate, Errore);
}

namespace {

void CreaFerriTravataDa(const nubrel::TInputMovra& modello, bool apriFile, checkdata::TTravata& travata,
                        TArrayFerroTravata& ferri, std::vector<std::string>* Avvisi,
                        const std::vector<checkdata::TCampata>* campate, const TCampatePrestate* prestate,
                        std::string* Errore)
{
    if (Errore)
        Errore->clear();
    ferri.clear();
    travata.CodErrCampNonVer = 0;
    std::error_code ec;
    const bool conPareti = apriFile && std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"), ec);
    genver::TAllaFine chiudi([&] {
        if (!apriFile)
            return;
        if (conPareti)
            checkdata::TParete::FileChiudi();
        checkdata::TCampata::FileChiudi();
    });
    try {
        if (apriFile) {
            checkdata::TCampata::FileApri(false);
            if (conPareti)
                checkdata::TParete::FileApri(false);
        }
        const auto f = LeggiFamiglieTravataDa(modello, travata, true, campate, prestate);
        TFerriOtt lavoro;
        PosaFerriLinea(f, lavoro);
        // The second pass: what the layout left ending on a support axis is
        // anchored there, or said.
        auto dati = DatiAncoraggiLinea(f.Angolo);
        dati.DoppiaPiegaSup = f.Angolo.DoppiaPiegaSup;
        dati.DoppiaPiegaInf = f.Angolo.DoppiaPiegaInf;
        dati.ColonnaSopra = f.Angolo.ColonnaSopra;
        if (f.AncoraggioPersonalizzato)
            AncoraFerriAgliAppoggi(dati, AncoraggiAppoggiLinea(f.Angolo), lavoro);
        const auto esito = ElaboraAncoraggiFerriTravata(dati, lavoro);
        if (Avvisi)
            for (const auto& a : esito.Avvisi)
                Avvisi->push_back(a);
        // Bars taken from an existing building keep the shape they have.
        const float amm = f.ArmatureEsistenti ? 0.0f : f.Aggiunti.AmmorsamentoMonconi;
        ConvertiFerriTravata(lavoro, ferri, amm);
        OrdinaFerriTravata(ferri);
        travata.EsitoVerifica = checkdata::EV_OK;
    } catch (const std::exception& e) {
        // The line is marked failed; the bars made so far stay for the drawing.
        travata.EsitoVerifica = checkdata::EV_KO;
        if (Errore)
            *Errore = e.what();
    }
}

} // namespace

void FerriSezioneLinea(const TLineaFerri& l, const TArrayFerroTravata& ferri, float s, std::vector<std::size_t>& servono)
{
    servono.clear();
    for (std::size_t k = 0; k < ferri.size(); ++k)
        if (FerroServeSezione(l, ferri[k], s))
            servono.push_back(k);
}

namespace {

// The level run of a bar record: its longest run at one depth, the
// segments one after the other along it taken as one (the editor puts
// points where the anchorages begin: the run is the same bar).
struct TCorsaFerroFt {
    float X0 = 0, X1 = 0, Y = 0;
    bool Valida = false;
    // The run's vertices (1-based), from and to, as the polyline runs.
    int Da = 0, A = 0;
};
TCorsaFerroFt ftCorsa(const checkdata::TFerroTravata& f)
{
    TCorsaFerroFt c;
    float migliore = 0;
    for (int k = 1; k < f.Nv;) {
        const auto& a = f.Vertici[static_cast<std::size_t>(k)];
        int j = k;
        while (j < f.Nv) {
            const auto& p = f.Vertici[static_cast<std::size_t>(j)];
            const auto& q = f.Vertici[static_cast<std::size_t>(j + 1)];
            // On at one depth and the same way as the run's first segment.
            if (std::fabs(p.y - a.y) >= 0.5f || std::fabs(q.y - a.y) >= 0.5f)
                break;
            if (j > k && (q.x - p.x) * (f.Vertici[static_cast<std::size_t>(k + 1)].x - a.x) <= 0)
                break;
            ++j;
        }
        if (j == k) {
            ++k;
            continue;
        }
        const auto& b = f.Vertici[static_cast<std::size_t>(j)];
        if (std::fabs(b.x - a.x) > migliore) {
            migliore = std::fabs(b.x - a.x);
            c = {std::min(a.x, b.x), std::max(a.x, b.x), a.y, true, k, j};
        }
        k = j;
    }
    return c;
}

// Two pieces of one run of bars lapped end to end (the same kind, count and
// diameter at one depth, each running past the other's end by no more than
// a lap): at a section of the lap they are one set of bars, not two.
bool ftPezziSovrapposti(const checkdata::TFerroTravata& a, const checkdata::TFerroTravata& b)
{
    float x0 = 0, x1 = 0;
    return SovrapposizioneFerriTravata(a, b, x0, x1);
}

// The same on a line with sloping members: the two runs compared along the
// members (CorsaSviluppataFerro), where a lap on a slope lies at one depth
// below the face though not at one height.
bool ftPezziSovrappostiLinea(const TLineaFerri& l, bool inclinata, const checkdata::TFerroTravata& a,
                             const checkdata::TFerroTravata& b)
{
    if (!inclinata)
        return ftPezziSovrapposti(a, b);
    if (a.TipoFerro != b.TipoFerro || a.Num != b.Num || a.fi != b.fi)
        return false;
    const auto ca = CorsaSviluppataFerro(l, a), cb = CorsaSviluppataFerro(l, b);
    if (!ca.Valida || !cb.Valida || std::fabs(ca.Y - cb.Y) > 1.0f)
        return false;
    const float a0 = std::min(ca.SDa, ca.SA), a1 = std::max(ca.SDa, ca.SA);
    const float b0 = std::min(cb.SDa, cb.SA), b1 = std::max(cb.SDa, cb.SA);
    const float sov = std::min(a1, b1) - std::max(a0, b0);
    const float lap =
        std::max({SovrapposizioneMaxSuAncoraggio * std::max({a.AncIni, a.AncFin, b.AncIni, b.AncFin}), 200.0f});
    return sov > 0 && sov <= lap + 2.0f && (a0 < b0) != (a1 > b1);
}

} // namespace

bool SovrapposizioneFerriTravata(const checkdata::TFerroTravata& a, const checkdata::TFerroTravata& b, float& x0,
                                 float& x1)
{
    x0 = x1 = 0;
    if (a.TipoFerro != b.TipoFerro || a.Num != b.Num || a.fi != b.fi)
        return false;
    const auto ca = ftCorsa(a), cb = ftCorsa(b);
    if (!ca.Valida || !cb.Valida || std::fabs(ca.Y - cb.Y) > 0.5f)
        return false;
    const float l = std::min(ca.X1, cb.X1) - std::max(ca.X0, cb.X0);
    const float lap =
        std::max({SovrapposizioneMaxSuAncoraggio * std::max({a.AncIni, a.AncFin, b.AncIni, b.AncFin}), 200.0f});
    if (!(l > 0 && l <= lap + 2.0f && (ca.X0 < cb.X0) != (ca.X1 > cb.X1)))
        return false;
    x0 = std::max(ca.X0, cb.X0);
    x1 = std::min(ca.X1, cb.X1);
    return true;
}

namespace {

// The laid bars of span v of the line into the faces of its record `c`;
// false when the record is not a concrete one holding bars (left alone).
bool FerriPosatiInCampataGen(const TLineaFerri& l, std::size_t v, const TArrayFerroTravata& ferri,
                             checkdata::TCampata& cr)
{
    using namespace checkdata;
    auto* c = &cr;
    const float xs = l.Campate.front().Xi - l.Appoggi.front() / 2 + l.Copriferro;
    const float xe = l.Campate.back().Xf + l.Appoggi.back() / 2 - l.Copriferro;
    auto superiore = [](uint8_t t) {
        return t == TF_DirittoSup || t == TF_MonconeSupSx || t == TF_MonconeSupDx || t == TF_DirittoAlaSup;
    };
    auto inferiore = [](uint8_t t) {
        return t == TF_DirittoInf || t == TF_MonconeInfSx || t == TF_MonconeInfDx || t == TF_DirittoAlaInf;
    };
    {
        if (c->Mater != MatCA)
            return false;
        auto tab = LeggiFerriFacceCampata(*c);
        if (tab.empty() || tab[0].empty())
            return false;
        const std::size_t ns = tab[0].size();
        const auto& sez = l.Campate[v].Sezioni;
        const bool inclinata = LineaInclinata(l);
        for (std::size_t j = 0; j < sez.size() && j / ns < tab.size(); ++j) {
            const float x = std::clamp(sez[j].X, xs, xe);
            TFerriFacceSezione& f = tab[j / ns][j % ns];
            f.NumSup = f.NumInf = 0;
            f.AreaSup = f.AreaInf = 0;
            uint8_t dSup = 255, dInf = 255;
            std::vector<std::size_t> servono;
            FerriSezioneLinea(l, ferri, x, servono);
            for (std::size_t i = 0; i < servono.size(); ++i) {
                const auto& b = ferri[servono[i]];
                // Within a lap the two pieces carry one set of bars.
                bool giunto = false;
                for (std::size_t j = 0; j < i && !giunto; ++j)
                    giunto = ftPezziSovrappostiLinea(l, inclinata, ferri[servono[j]], b);
                if (giunto)
                    continue;
                if (superiore(b.TipoFerro)) {
                    f.NumSup += b.Num;
                    f.AreaSup += AreaFerriFaccia(b.Num, b.fi);
                    dSup = std::min(dSup, b.fi);
                } else if (inferiore(b.TipoFerro)) {
                    f.NumInf += b.Num;
                    f.AreaInf += AreaFerriFaccia(b.Num, b.fi);
                    dInf = std::min(dInf, b.fi);
                }
            }
            f.DiamSup = f.NumSup > 0 ? dSup : 0;
            f.DiamInf = f.NumInf > 0 ? dInf : 0;
            f.Origine = TOrigineFerriFacce::Date;
        }
        AggiornaFerriFacceCampata(*c, tab);
    }
    return true;
}

} // namespace

void RegistraFerriPosatiTravata(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                const TArrayFerroTravata& ferri)
{
    using namespace checkdata;
    const auto fam = LeggiFamiglieTravata(modello, travata, false);
    const auto& l = fam.Angolo;
    if (l.Campate.empty())
        return;
    auto c = std::make_unique<TCampata>();
    for (std::size_t v = 0; v < travata.Campate.size() && v < l.Campate.size(); ++v) {
        const int64_t rec = travata.Campate[v].Campata - 1;
        if (rec < 0)
            continue;
        c->FileRead(rec);
        if (FerriPosatiInCampataGen(l, v, ferri, *c))
            c->FileWrite(rec);
    }
}

void RegistraFerriPosatiCampate(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                const TArrayFerroTravata& ferri, std::vector<checkdata::TCampata>& campate,
                                const std::vector<checkdata::TCampata>* lette)
{
    const auto fam = LeggiFamiglieTravata(modello, travata, false, lette);
    const auto& l = fam.Angolo;
    for (std::size_t v = 0; v < campate.size() && v < travata.Campate.size() && v < l.Campate.size(); ++v)
        FerriPosatiInCampataGen(l, v, ferri, campate[v]);
}

void RegistraFerriPosatiCampate(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                const TArrayFerroTravata& ferri, const TCampatePrestate& campate)
{
    // The families read from the records as they are, and given back,
    // before the laid bars go into them.
    const auto fam = LeggiFamiglieTravata(modello, travata, false, campate);
    const auto& l = fam.Angolo;
    for (std::size_t v = 0; v < campate.size() && v < travata.Campate.size() && v < l.Campate.size(); ++v)
        if (campate[v])
            FerriPosatiInCampataGen(l, v, ferri, *campate[v]);
}

namespace {

// The length (mm) a bar runs beyond the end of its level run, along its
// centre line: the legs and hooks of the polyline from the run's vertex
// `da` to its end vertex `a`, each bend taken round its mandrel rather than
// at the corner (EN 1992-1-1 8.3, table 8.1N: 4 diameters up to 16 mm, 7
// beyond; the centre line of a bend of angle t shortens the two legs to
// the corner by 2 r tan(t/2) - r t, r the mandrel's radius plus half the
// bar). This length carries the bar's force on past the run
// (EN 1992-1-1 8.4.3 (3): the anchorage of a bent bar measured along its
// centre line); no bend is credited beyond it.
float OltreCorsaFerroGen(const checkdata::TFerroTravata& f, int da, int a)
{
    if (da == a || f.Nv < 2)
        return 0.0f;
    const int passo = a > da ? 1 : -1;
    const float fi = static_cast<float>(f.fi);
    const float r = (fi <= 16 ? 2.0f : 3.5f) * fi + fi / 2;
    double l = 0;
    for (int k = da; k != a; k += passo) {
        const auto& p = f.Vertici[static_cast<std::size_t>(k)];
        const auto& q = f.Vertici[static_cast<std::size_t>(k + passo)];
        l += std::hypot(double(q.x) - p.x, double(q.y) - p.y);
        // The bend at p between the segment before it and this one.
        const int prima = k - passo;
        if (prima < 1 || prima > f.Nv)
            continue;
        const auto& o = f.Vertici[static_cast<std::size_t>(prima)];
        const double ux = double(p.x) - o.x, uy = double(p.y) - o.y, vx = double(q.x) - p.x, vy = double(q.y) - p.y;
        const double nu = std::hypot(ux, uy), nv = std::hypot(vx, vy);
        if (!(nu > 0) || !(nv > 0))
            continue;
        const double t = std::acos(std::clamp((ux * vx + uy * vy) / (nu * nv), -1.0, 1.0));
        l -= 2 * r * std::tan(t / 2) - r * t;
    }
    return static_cast<float>(std::max(l, 0.0));
}

} // namespace

TBarreLineaCampata BarreCampataLinea(const TLineaFerri& l, std::size_t v, const TArrayFerroTravata& ferri)
{
    using namespace checkdata;
    TBarreLineaCampata linea;
    if (v >= l.Campate.size() || l.Campate[v].Sezioni.size() < 2)
        return linea;
    // A line with sloping members is read along them: the sections stand
    // along each member's own axis, and so do the bars' runs.
    const bool inclinata = LineaInclinata(l);
    const auto& sez = l.Campate[v].Sezioni;
    const float x0 = sez.front().X, x1 = sez.back().X;
    // A span drawn against the line (its first node at the line's far end)
    // lists its sections from there: its check runs the other way, and the
    // line's bars are read in its frame, mirrored.
    const bool rovescia = x1 < x0;
    const float lo = std::min(x0, x1), hi = std::max(x0, x1);
    auto lungo = [&](float x) { return (rovescia ? x0 - x : x - x0) / 10.0f; };
    for (const auto& z : sez)
        linea.Stazioni.push_back(lungo(z.X));
    // The line's bars reach the ends of the line no further than its
    // supports' far faces less the cover: a section beyond (the end of a
    // support without width) holds them as the counts take them there
    // (FerriPosatiInCampataGen), their force still growing from where they
    // end.
    const float xs = l.Campate.front().Xi - l.Appoggi.front() / 2 + l.Copriferro;
    const float xe = l.Campate.back().Xf + l.Appoggi.back() / 2 - l.Copriferro;
    auto& out = linea.Barre;
    auto superiore = [](uint8_t t) {
        return t == TF_DirittoSup || t == TF_MonconeSupSx || t == TF_MonconeSupDx || t == TF_DirittoAlaSup;
    };
    auto inferiore = [](uint8_t t) {
        return t == TF_DirittoInf || t == TF_MonconeInfSx || t == TF_MonconeInfDx || t == TF_DirittoAlaInf;
    };
    // Each run with its ends unrolled (E0, E1: the run's ends pushed out by
    // what the bar runs beyond them).
    struct TCorsa {
        std::size_t Ferro = 0;
        float X0 = 0, X1 = 0, E0 = 0, E1 = 0;
    };
    std::vector<TCorsa> corse;
    for (std::size_t k = 0; k < ferri.size(); ++k) {
        const auto& f = ferri[k];
        if (f.Num <= 0 || f.fi == 0 || !(superiore(f.TipoFerro) || inferiore(f.TipoFerro)))
            continue;
        float x0 = 0, x1 = 0, oltreDa = 0, oltreA = 0;
        bool avanti = true;
        if (inclinata) {
            const auto c = CorsaSviluppataFerro(l, f);
            if (!c.Valida)
                continue;
            x0 = std::min(c.SDa, c.SA), x1 = std::max(c.SDa, c.SA);
            avanti = c.SDa <= c.SA;
            // What its end segments run on past a kink's section, then the
            // rest of the polyline.
            oltreDa = c.OltreDa + OltreCorsaFerroGen(f, c.Da, 1);
            oltreA = c.OltreA + OltreCorsaFerroGen(f, c.A, f.Nv);
        } else {
            const auto c = ftCorsa(f);
            if (!c.Valida)
                continue;
            x0 = c.X0, x1 = c.X1;
            avanti = f.Vertici[static_cast<std::size_t>(c.Da)].x <= f.Vertici[static_cast<std::size_t>(c.A)].x;
            oltreDa = OltreCorsaFerroGen(f, c.Da, 1), oltreA = OltreCorsaFerroGen(f, c.A, f.Nv);
        }
        if (x1 < lo || x0 > hi)
            continue;
        // The polyline's end beyond the run's left end and its right one.
        const float e0 = x0 - (avanti ? oltreDa : oltreA), e1 = x1 + (avanti ? oltreA : oltreDa);
        corse.push_back({k, x0, x1, e0, e1});
    }
    // Lapped pieces into one run.
    std::vector<bool> fuso(corse.size(), false);
    for (std::size_t i = 0; i < corse.size(); ++i)
        for (std::size_t j = i + 1; j < corse.size(); ++j)
            if (!fuso[i] && !fuso[j] &&
                ftPezziSovrappostiLinea(l, inclinata, ferri[corse[i].Ferro], ferri[corse[j].Ferro])) {
                corse[i].X0 = std::min(corse[i].X0, corse[j].X0);
                corse[i].X1 = std::max(corse[i].X1, corse[j].X1);
                corse[i].E0 = std::min(corse[i].E0, corse[j].E0);
                corse[i].E1 = std::max(corse[i].E1, corse[j].E1);
                fuso[j] = true;
            }
    for (std::size_t i = 0; i < corse.size(); ++i) {
        if (fuso[i])
            continue;
        const auto& f = ferri[corse[i].Ferro];
        TBarraDataCampataCA b;
        b.Superiore = superiore(f.TipoFerro);
        b.Numero = f.Num;
        b.Diametro = f.fi;
        b.AncorataInizio = b.AncorataFine = false;
        // Half a millimetre short of the line's reach is its reach.
        const float da = corse[i].X0 <= xs + 0.5f ? std::min(corse[i].X0, lo) : corse[i].X0;
        const float a = corse[i].X1 >= xe - 0.5f ? std::max(corse[i].X1, hi) : corse[i].X1;
        const float oltreDa = (da - corse[i].E0) / 10.0f, oltreA = (corse[i].E1 - a) / 10.0f;
        b.Inizio = rovescia ? lungo(a) : lungo(da);
        b.Fine = rovescia ? lungo(da) : lungo(a);
        b.OltreInizio = rovescia ? oltreA : oltreDa;
        b.OltreFine = rovescia ? oltreDa : oltreA;
        out.push_back(b);
    }
    return linea;
}


std::vector<TBarreLineaCampata> BarreDateCampateTravata(const nubrel::TInputMovra& modello,
                                                                      const checkdata::TTravata& travata,
                                                                      const TArrayFerroTravata& ferri,
                                                                      const TCampatePrestate& campate)
{
    const auto fam = LeggiFamiglieTravata(modello, travata, false, campate);
    std::vector<TBarreLineaCampata> out(travata.Campate.size());
    for (std::size_t v = 0; v < out.size() && v < fam.Angolo.Campate.size(); ++v)
        out[v] = BarreCampataLinea(fam.Angolo, v, ferri);
    return out;
}

bool StaffeRilevateCampata(const nubrel::TInputMovra& m, const checkdata::TCampata& c, checkdata::TStaffature& staffe)
{
    if (m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto ||
        c.Mater != checkdata::MatCA || c.Aste.Conta() < 1)
        return false;
    TFerriRilevati f;
    if (!LeggiFerriRilevati(m, c.Aste.Id[1].LocPia, c.Aste.Id[1].LocNum, f))
        return false;
    // The ties' diameter (mm), spacing (cm) and legs of the input record.
    const uint8_t dia = f.DiamStaffe;
    const float passo = f.PassoStaffe;
    if (dia == 0 || !(passo > 0))
        return false;
    // The largest bar of the input: the hoop holds it at its corners.
    uint8_t fiBarra = 0;
    for (const auto& q : f.Barre)
        fiBarra = std::max(fiBarra, q.diametro);
    if (c.Tipologia < 1 || c.Tipologia > m.EditorTipologie.numTipologie())
        return false;
    const auto anelli = vantor2::VerticiSezione(m.EditorTipologie.Tipologia(c.Tipologia));
    if (anelli.empty() || anelli[0].empty())
        return false;
    float a0 = 1e30f, a1 = -1e30f, b0 = 1e30f, b1 = -1e30f;
    for (const auto& p : anelli[0])
        a0 = std::min(a0, p.X), a1 = std::max(a1, p.X), b0 = std::min(b0, p.Y), b1 = std::max(b1, p.Y);
    // The corners as the shear check keeps its own: on the centres of the
    // bars inside the cover and the tie, about the middle of the box (mm).
    const float r = (c.Cop + dia / 10.0f + fiBarra / 20.0f) * 10;
    const float cx = std::max(0.0f, (a1 - a0) * 5 - r), cy = std::max(0.0f, (b1 - b0) * 5 - r);
    // The span's clear length (mm): its members less half of each end support.
    double luce = -(c.ConIn + c.ConFi) * 5.0;
    for (int j = 1; j <= c.Aste.Conta(); ++j)
        luce += c.Aste.Luci[static_cast<std::size_t>(j)] * 10.0;
    checkdata::TStaffature s;
    s.Dia = dia;
    s.NumBlocchi = 1;
    s.SetZona(1, passo * 10, static_cast<float>(std::max(luce, 0.0)));
    s.NumStafSez = 1;
    s.StaffeSez[1] = {vantor::TPointS{-cx, -cy}, vantor::TPointS{cx, -cy}, vantor::TPointS{cx, cy},
                      vantor::TPointS{-cx, cy}};
    s.NumBracci = static_cast<uint8_t>(std::max(2, f.BracciZ));
    s.NumBracciY = static_cast<uint8_t>(std::max(2, f.BracciY));
    s.AreaStaffa = static_cast<float>(s.NumBracci * 3.14159265358979323846 * dia * dia / 4.0);
    s.CalcoloX = true;
    s.VerificaNecessaria = true;
    staffe = s;
    return true;
}

} // namespace checks
