#include "checks/bars/UFerriPilastrata.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <utility>
#include <memory>
#include <mutex>
#include <string>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/sections/UCopriferro.h"
#include "checkdata/sections/UStaffeNodiStru.h"
#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/bars/USezioniPilastrata.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/sections/UFerriRilevati.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/sections/UVerificheSlu.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

struct TGruppo {
    int32_t Num = 0;
    uint8_t Diam = 0;
};

// The polygon of the bar axes of section s of a tee, double tee, angle or
// cross piece, with the section holding its outline.
bool fpAssiPoligono(const TPezzoPilastrata& p, const TArmInSezTrasv& s, quarnet::TSezioneNew& sez,
                    vantor::TVetPointS& assi, float& z)
{
    sez = {};
    assi.clear();
    if (p.Contorno.size() < 4 || s.DiamA1 == 0)
        return false;
    quarnet::TPoligonoSezione poli;
    poli.Vertici = p.Contorno;
    sez.Poligoni.push_back(std::move(poli));
    z = static_cast<float>(checkdata::AsseBarraDaFaccia(p.Cop, p.Staffe.Dia, s.DiamA1));
    return quarnet::PoligonoAssiBarrePil(sez, z, assi);
}

// Corner bars, faces across X (both), faces across Y (both): the most any
// of the three sections asks for, with the largest diameter. A tee, double
// tee, angle or cross counts the bars laid round its polygon of the bar
// axes: every corner, every edge of each direction.
std::array<TGruppo, 3> fpGruppi(const TPezzoPilastrata& p)
{
    std::array<TGruppo, 3> g{};
    // The surveyed bars as they are: by diameter, the largest first; past
    // three diameters the rest are counted with the third (its diameter the
    // largest of them, on the safe side of the weight).
    if (!p.BarreRilevate.empty()) {
        std::vector<uint8_t> fi;
        for (const auto& b : p.BarreRilevate)
            fi.push_back(b.Diametro);
        std::sort(fi.begin(), fi.end(), std::greater<>());
        std::size_t k = 0;
        for (std::size_t j = 0; j < fi.size(); ++j) {
            if (j > 0 && fi[j] != fi[j - 1] && k + 1 < g.size())
                ++k;
            if (g[k].Num == 0)
                g[k].Diam = fi[j];
            ++g[k].Num;
        }
        return g;
    }
    for (const auto& s : p.Sezioni) {
        int32_t x = s.NumFerriContInf + s.NumFerriContSup, y = s.NumFerriCD + s.NumFerriEF;
        int32_t spigoli = s.NumFerriA1;
        quarnet::TSezioneNew sez;
        vantor::TVetPointS assi;
        float z = 0;
        if (fpAssiPoligono(p, s, sez, assi, z)) {
            int n0 = 0, n1 = 0, n2 = 0;
            quarnet::ContaBarrePilPoligonale(assi, s.NumFerriContInf, s.NumFerriCD / 2, n0, n1, n2);
            spigoli = n0, x = n1, y = n2;
        }
        if (s.NumFerriContInf < 0 || s.NumFerriContSup < 0 || s.NumFerriCD < 0 || s.NumFerriEF < 0 || x > 1000 ||
            y > 1000)
            vantor::LanciaRangeError(std::max(x, y), 0, 1000);
        g[0].Num = std::max<int32_t>(g[0].Num, spigoli);
        g[0].Diam = std::max(g[0].Diam, s.DiamA1);
        g[1].Num = std::max(g[1].Num, x);
        g[1].Diam = std::max(g[1].Diam, s.DiamCont);
        g[2].Num = std::max(g[2].Num, y);
        g[2].Diam = std::max(g[2].Diam, s.DiamLaterali);
    }
    return g;
}

// The closed tie of each arm of a tee, double tee, angle or cross, its
// corners on the bar axes z (cm) inside the outline `contorno` (cm from the
// lower left of the L x H box): mm about the box's middle, as the shear
// record holds its hoops. Empty when the arms cannot hold the bars.
std::vector<std::array<vantor::TPointS, 4>> fpStaffeBracci(const vantor::TVetPointS& contorno, float z, float L,
                                                           float H)
{
    quarnet::TSezioneNew sez;
    quarnet::TPoligonoSezione poli;
    poli.Vertici = contorno;
    sez.Poligoni.push_back(std::move(poli));
    vantor::TVetPointS assi;
    if (contorno.size() < 4 || !quarnet::PoligonoAssiBarrePil(sez, z, assi))
        return {};
    auto bracci = quarnet::StaffeBracciAssiBarrePil(assi);
    if (bracci.size() > static_cast<std::size_t>(checkdata::TStaffature::MaxStaffe))
        return {};
    for (auto& t : bracci)
        for (auto& v : t)
            v = {(v.X - L / 2) * 10, (v.Y - H / 2) * 10};
    return bracci;
}

bool fpConBarre(const TPezzoPilastrata& p) { return p.Mat.fyk > 0; }

void fpAggiungi(TPilastrataDis& dis, const TPezzoPilastrata& p, int32_t num, uint8_t fi, float anc,
                const std::vector<checkdata::TPuntoFerro>& v)
{
    if (num <= 0)
        return;
    checkdata::TFerroTravata f;
    f.Num = num;
    f.fi = fi;
    f.TipoFerro = checkdata::TF_DirittoSup;
    f.AncIni = f.AncFin = anc * 10.0f;
    f.Nv = static_cast<uint8_t>(v.size());
    for (std::size_t k = 0; k < v.size(); ++k)
        f.Vertici[k + 1] = v[k];
    dis.Ferri.push_back(f);
    dis.FerriPiano.push_back(p.Piano);
}

// How many of `da`'s bars go on in the neighbour's group `a` (the neighbour
// above when `sopra`): the same diameter, or with DiamDiversi a thinner one
// above the thicker.
int32_t fpContinuano(const TGruppo& sotto, const TGruppo& sopra, const TOpzioniFerriPilastrata& o)
{
    if (sotto.Num <= 0 || sopra.Num <= 0)
        return 0;
    if (sotto.Diam != sopra.Diam && !(o.DiamDiversi && sotto.Diam >= sopra.Diam))
        return 0;
    return std::min(sotto.Num, sopra.Num);
}

// The leg a bar end needs to develop `resto` cm more than its straight
// run: none when nothing is left, else a bend whose straight extension is
// at least 5 diameters (EN 1992-1-1 8.4.1, Fig. 8.1 b): a shorter one does
// not anchor as a bend.
float fpGamba(float resto, uint8_t fi)
{
    if (!(resto > 0.05f))
        return 0.0f;
    return std::max(resto, 5.0f * fi / 10.0f);
}

// The length (cm) past a joint's face that does not anchor a bar `fi` mm
// of piece p where its seismic yielding reaches into the joint (the
// piece's PenetrazioneNodo): 5 diameters; 0 else.
float fpPenetrazione(const TPezzoPilastrata& p, uint8_t fi)
{
    return p.PenetrazioneNodo ? 5.0f * fi / 10.0f : 0.0f;
}

// The leg of a bar going `dentro` cm into a joint or the foundation for
// the anchorage `anc`, the first 5 diameters not counted where they yield.
float fpGambaNelNodo(const TPezzoPilastrata& p, float anc, float dentro, uint8_t fi)
{
    return fpGamba(anc - std::max(0.0f, dentro - fpPenetrazione(p, fi)), fi);
}

// The lap of bars that are not beside each other grows by the clear
// space between them past 4 diameters or 5 cm (EN 1992-1-1 8.7.2(3)).
float fpAllungoSovrapposizione(float libero, uint8_t fi)
{
    return std::max(0.0f, libero - std::max(4.0f * fi / 10.0f, 5.0f));
}

// The half sizes (cm) of the polygon of the bar axes of diameter fi of a
// plain rectangle q, x along Larg (a circle: its radius in x).
vantor::TPointS fpSemiAssi(const TPezzoPilastrata& q, uint8_t fi)
{
    const float a = static_cast<float>(checkdata::AsseBarraDaFaccia(q.Cop, q.Staffe.Dia, fi));
    return {q.Larg / 2 - a, (q.Prof > 0 ? q.Prof : q.Larg) / 2 - a};
}

// How one group of bars passes from a piece to the piece above where the
// section changes. Both sections are taken centred on each other, as the
// column line's elevation draws them.
struct TPassaggio {
    // Straight: the bars go on where they are (the same section, or axes
    // within half a centimetre). Cranked: the lower bars bend inwards over
    // the node onto the upper ones. Otherwise the two sets of bars are
    // apart: the upper bars start on their own in the node, and the lower
    // ones stop in it (or, under a larger section, go on up beside them).
    bool Continua = true;
    float Piega = 0;      // inward offset in the drawing plane of a cranked bar, cm
    float Scarto = 0;     // distance between the two bars' axes, cm
    // The upper bars lie inside the lower bar polygon: their starters can
    // lap down into the lower piece. Else they anchor into the node, and
    // the lower bars, inside the upper section, lap up into it.
    bool DentroSotto = true;
};

// A plain rectangle or circle, with its size known: the pieces whose bar
// places follow from the counts alone.
bool fpSezioneSemplice(const TPezzoPilastrata& p)
{
    return p.Larg > 0 && p.Contorno.empty() && p.BarreRilevate.empty() && !p.Composta;
}

TPassaggio fpPassaggio(const TPezzoPilastrata& sotto, uint8_t fiSotto, const TPezzoPilastrata& sopra, uint8_t fiSopra)
{
    TPassaggio r;
    if (!fpSezioneSemplice(sotto) || !fpSezioneSemplice(sopra) || (sotto.Forma == 'C') != (sopra.Forma == 'C'))
        return r;
    // The half sizes of the polygon of the bar axes (circles: the radii,
    // along x alone); positive differences put the lower bar outside the
    // upper one.
    const auto sL = fpSemiAssi(sotto, fiSotto), sU = fpSemiAssi(sopra, fiSopra);
    const float dx = sL.X - sU.X;
    const float dy = sotto.Forma == 'C' ? 0.0f : sL.Y - sU.Y;
    constexpr float tol = 0.5f;
    r.Scarto = std::hypot(dx, dy);
    // The same outline of the bars' outer faces: a change of diameter alone
    // keeps them on the cover, side by side.
    const float fx = dx + (fiSotto - fiSopra) / 20.0f;
    const float fy = sotto.Forma == 'C' ? 0.0f : dy + (fiSotto - fiSopra) / 20.0f;
    if (std::fabs(fx) <= tol && std::fabs(fy) <= tol)
        return r;
    r.DentroSotto = dx >= -tol && dy >= -tol;
    // A crank of at most 1 in 6 inside the node's depth (the code's laps
    // between bars side by side, EN 1992-1-1 8.7.2, NTC 2018 4.1.6.1.4):
    // only inwards, where the bent bar stays in the lower piece's concrete.
    if (r.DentroSotto && 6.0f * r.Scarto <= std::max(0.0f, sotto.HTraveTesta)) {
        r.Piega = std::max(0.0f, dx);
        return r;
    }
    r.Continua = false;
    return r;
}

// The plan points of group k's bars (corners, faces across X, faces across
// Y) of a plain rectangle, cm about its centre with x along Larg, where its
// sections lay them: the corners on the bar axes, each face's bars evenly
// between them, from the section that asks most of the group. Empty for any
// other piece, or when no section gives the group's count.
std::vector<vantor::TPointS> fpPosizioniGruppo(const TPezzoPilastrata& p, std::size_t k, int32_t num)
{
    std::vector<vantor::TPointS> v;
    if (!fpSezioneSemplice(p) || p.Forma == 'C' || k > 2 || num <= 0)
        return v;
    const float b = p.Larg, h = p.Prof > 0 ? p.Prof : p.Larg;
    for (const auto& s : p.Sezioni) {
        const int32_t n = k == 0 ? std::min<int32_t>(s.NumFerriA1, 4)
                          : k == 1 ? s.NumFerriContInf + s.NumFerriContSup
                                   : s.NumFerriCD + s.NumFerriEF;
        if (n != num)
            continue;
        const auto gruppi = BarreRettangoloPilastro(p, s, {-b / 2, -h / 2});
        for (const auto& f : gruppi[k])
            v.push_back({f.x, f.y});
        return v;
    }
    return v;
}

// How far (cm) a bar of diameter fi of piece p at plan point P can run
// straight down from the floor inside the concrete under it, with the
// piece q below and the node under p: over q the node's depth, over a beam
// framing in (its axis through the line's, the bar past the line's axis
// along it and clear of its faces by p's cover, tie and half the bar) that
// beam's depth, both less the cover
// at the soffit; -1 over no concrete.
float fpDentroSotto(const TPezzoPilastrata& p, const TPezzoPilastrata& q, const TNodoPilastrata& nodo,
                    vantor::TPointS P, uint8_t fi)
{
    constexpr float tol = 0.05f;
    const auto sq = fpSemiAssi(q, fi);
    if (std::fabs(P.X) <= sq.X + tol && std::fabs(P.Y) <= sq.Y + tol)
        return std::max(0.0f, p.HTravePiede - p.Cop);
    const float a = static_cast<float>(checkdata::AsseBarraDaFaccia(p.Cop, p.Staffe.Dia, fi));
    float r = -1;
    for (const auto& t : nodo.Travi) {
        const float c = std::cos(t.Angolo), s = std::sin(t.Angolo);
        const float lungo = P.X * c + P.Y * s, fuori = -P.X * s + P.Y * c;
        // Counted from the line's axis outwards: a bar on the axis across
        // the beam lies at its end, not over it.
        if (lungo > tol && std::fabs(fuori) <= t.B / 2 - a + tol && t.H - p.Cop > 0)
            r = std::max(r, t.H - p.Cop);
    }
    return r;
}

// The first piece of a line whose foot node stands on a plinth: its bars
// stand on the plinth's starters.
bool fpSuPlinto(const TPilastrataDis& dis, std::size_t i)
{
    return i == 0 && !dis.Nodi.empty() && dis.Nodi.front().Plinto && !dis.Pil.empty() &&
           !dis.Pil.front().Esistente && fpConBarre(dis.Pil.front());
}

} // namespace

TPezzoPilastrata& TPilastrataDis::AggiungiPilastro(const TPezzoPilastrata& p, const TNodoPilastrata& testa)
{
    if (Nodi.size() != Pil.size() + 1)
        Nodi.resize(Pil.size() + 1);
    Pil.push_back(p);
    Nodi.push_back(testa);
    return Pil.back();
}

TOpzioniFerriPilastrata OpzioniFerriPilastrataPreferenze()
{
    const auto& p = checkdata::PreferenzeGraficizzazione();
    return {p.AmmorsAncIntermPil, p.SeparaFerriRichiamoPil, p.DiamDiversiFerriRichiamo};
}

float AncoraggioPilastrata(const TPezzoPilastrata& p, uint8_t fi)
{
    if (p.Esistente)
        return 0;
    // Columns are cast upright: good bond (NTC 2018 §4.1.2.1.1.4, EN
    // 1992-1-1 8.4.2); mm to cm.
    return std::max(4.0f * fi, LunghezzaAncoraggio(fi, p.Mat, true) / 10.0f);
}

float SovrapposizionePilastrata(const TPezzoPilastrata& p, uint8_t fi, const TOpzioniFerriPilastrata& o)
{
    if (p.Esistente)
        return 0;
    // Every bar of the column lapped at one place (alpha6 = 1.5, EN 1992-1-1
    // 8.7.3 Table 8.3), good bond, straight bars.
    TAncoraggioBarra a;
    a.BuonaAderenza = true;
    const float l0 = LunghezzaSovrapposizione(fi, p.Mat, a, 1.5f) / 10.0f;
    return std::max(o.DiametriSovrapposizione / 10.0f * fi, l0);
}

float ZonaCriticaPilastrata(vantor::TNormativa norma, char classe, float hc, float lc)
{
    if (!(hc > 0) || !(lc > 0))
        return 0;
    // The checks' rule, in mm.
    return LunghezzaZonaCriticaColonna(norma, classe, 10 * hc, 10 * lc) / 10;
}

namespace {

// How far above the floor of `sopra` the bars of `sotto` (diameter fi)
// that go on into it start their lap: past its foot's critical zone where
// the lap then still ends below its head's (the clear height holds two
// critical zones and the lap), else 0, at the floor.
// `lap`: the lap's length (cm), the allowance for bars apart included.
float fpAlzataSovrapposizione(const TPezzoPilastrata& sopra, float lap)
{
    const float lcr = sopra.ZonaCritica;
    if (!(lcr > 0))
        return 0;
    const float netta = sopra.ZTesta - sopra.ZPiede - std::max(0.0f, sopra.HTraveTesta);
    return 2 * lcr + lap <= netta + 1e-3f ? lcr : 0.0f;
}

float fpAlzataSovrapposizione(const TPezzoPilastrata& sotto, uint8_t fi, const TPezzoPilastrata& sopra,
                              const TOpzioniFerriPilastrata& o)
{
    return fpAlzataSovrapposizione(
        sopra, std::max(SovrapposizionePilastrata(sotto, fi, o), SovrapposizionePilastrata(sopra, fi, o)));
}

} // namespace

void GeneraFerriPilastrata(TPilastrataDis& dis, const TOpzioniFerriPilastrata& o)
{
    dis.Ferri.clear();
    dis.FerriPiano.clear();
    dis.Sovrapposizioni.clear();
    const auto& pezzi = dis.Pil;
    auto segna = [&dis](std::size_t pezzo, float da, float a, uint8_t fi) {
        if (a > da + 1e-3f)
            dis.Sovrapposizioni.push_back({static_cast<int32_t>(pezzo), da, a, fi});
    };
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        const auto& p = pezzi[i];
        if (!fpConBarre(p))
            continue;
        // Laps only between concrete pieces of a continuous line, neither
        // of them an existing piece under assessment.
        const bool sopra = i + 1 < pezzi.size() && fpConBarre(pezzi[i + 1]) && !pezzi[i + 1].Interrotta &&
                           !p.Esistente && !pezzi[i + 1].Esistente;
        const bool sotto =
            i > 0 && fpConBarre(pezzi[i - 1]) && !p.Interrotta && !p.Esistente && !pezzi[i - 1].Esistente;
        const auto gruppi = fpGruppi(p);
        for (std::size_t k = 0; k < gruppi.size(); ++k) {
            const auto& g = gruppi[k];
            if (g.Num <= 0)
                continue;
            if (g.Diam == 0)
                throw vantor::EMovra("Un pilastro del piano " + std::to_string(p.Piano) +
                                     " chiede ferri longitudinali senza diametro");
            const float anc = AncoraggioPilastrata(p, g.Diam);
            // A lap lies in two pieces: as long as the longer of the two
            // asks (the concrete may change from one storey to the next).
            float lapSopra = SovrapposizionePilastrata(p, g.Diam, o), lapSotto = lapSopra;
            if (sopra)
                lapSopra = std::max(lapSopra, SovrapposizionePilastrata(pezzi[i + 1], g.Diam, o));
            if (sotto)
                lapSotto = std::max(lapSotto, SovrapposizionePilastrata(pezzi[i - 1], g.Diam, o));
            // The bars' places across a change of section: cranked onto the
            // bars above, or apart from them.
            TPassaggio suP, giuP;
            if (sopra)
                suP = fpPassaggio(p, g.Diam, pezzi[i + 1], fpGruppi(pezzi[i + 1])[k].Diam);
            if (sotto)
                giuP = fpPassaggio(pezzi[i - 1], fpGruppi(pezzi[i - 1])[k].Diam, p, g.Diam);
            // Bars that lie inside the larger section above go on up into it
            // beside its own bars, which start in the node.
            const bool suDentro = sopra && !suP.Continua && !suP.DentroSotto;
            int32_t suSopra =
                sopra && (suP.Continua || suDentro) ? fpContinuano(g, fpGruppi(pezzi[i + 1])[k], o) : 0;
            if (suDentro) {
                // Only the bars inside the section above go on up (a
                // rectangle turned across the one below leaves some
                // outside it): the others stop in the node.
                const auto& q = pezzi[i + 1];
                const auto pos = fpPosizioniGruppo(p, k, g.Num);
                if (fpSezioneSemplice(q) && q.Forma != 'C' && pos.size() == static_cast<std::size_t>(g.Num)) {
                    constexpr float tol = 0.05f;
                    const auto sq = fpSemiAssi(q, g.Diam);
                    const auto dentro = std::count_if(pos.begin(), pos.end(), [&](const vantor::TPointS& P) {
                        return std::fabs(P.X) <= sq.X + tol && std::fabs(P.Y) <= sq.Y + tol;
                    });
                    suSopra = std::min<int32_t>(suSopra, static_cast<int32_t>(dentro));
                }
            }
            if (suDentro) {
                const auto su = fpGruppi(pezzi[i + 1])[k];
                lapSopra += fpAllungoSovrapposizione(suP.Scarto - (su.Diam + g.Diam) / 20.0f, g.Diam);
            }
            const int32_t daSotto = sotto && giuP.Continua ? fpContinuano(fpGruppi(pezzi[i - 1])[k], g, o) : 0;
            // Laps of bars going on kept out of the critical zone at the
            // upper piece's foot, where the seismic detailing binds it: the
            // bars running on, and those lapped up beside the bars of a
            // larger section.
            const float alzaSu = sopra && (suP.Continua || suDentro) ? fpAlzataSovrapposizione(pezzi[i + 1], lapSopra)
                                                                     : 0.0f;
            const float alzaGiu =
                daSotto > 0 ? fpAlzataSovrapposizione(pezzi[i - 1], fpGruppi(pezzi[i - 1])[k].Diam, p, o) : 0.0f;
            // The foot: on the bars of the piece below (they lap up into this
            // one), on a starter anchored into it, or down into the foundation.
            float z0 = p.ZPiede, leg0 = 0;
            if (!sotto && fpSuPlinto(dis, i))
                z0 = p.ZPiede + fpAlzataSovrapposizione(p, SovrapposizionePilastrata(p, g.Diam, o));
            else if (!sotto) {
                const float dentro = p.Esistente ? 0.0f : std::max(0.0f, p.HTravePiede - p.Cop);
                z0 = p.ZPiede - dentro;
                leg0 = p.Esistente ? 0.0f : fpGambaNelNodo(p, anc, dentro, g.Diam);
            }
            auto barra = [&](int32_t num, float zIni, float gIni, bool lapSu) {
                std::vector<checkdata::TPuntoFerro> v;
                float z1 = p.ZTesta, leg1 = 0;
                float piega = 0;
                if (lapSu) {
                    z1 = p.ZTesta + alzaSu + lapSopra;
                    piega = suP.Piega;
                    if (num > 0)
                        segna(i + 1, p.ZTesta + alzaSu, z1, std::max(g.Diam, fpGruppi(pezzi[i + 1])[k].Diam));
                } else if (!p.Esistente) {
                    // Up through the head node to below its cover; the first
                    // 5 diameters past its face do not anchor where the
                    // seismic yielding of the bar reaches into it.
                    z1 = p.ZTesta - p.Cop;
                    leg1 = fpGambaNelNodo(p, anc, p.HTraveTesta - p.Cop, g.Diam);
                }
                if (gIni > 0)
                    v.push_back({gIni, zIni});
                v.push_back({0, zIni});
                if (piega > 0) {
                    // Bent inwards at 1 in 6 up to the floor, then straight
                    // beside the bars above.
                    const float h = 6.0f * suP.Scarto;
                    v.push_back({0, std::max(zIni, p.ZTesta - h)});
                    v.push_back({piega, p.ZTesta});
                    v.push_back({piega, z1});
                } else
                    v.push_back({0, z1});
                if (leg1 > 0)
                    v.push_back({leg1, z1});
                fpAggiungi(dis, p, num, g.Diam, anc, v);
            };
            // The bars continued from below, then those that start here.
            const int32_t nuove = g.Num - daSotto;
            int32_t resto = g.Num;
            auto parte = [&](int32_t num, float zIni, float gIni) {
                // Of `num` bars, those still wanted above lap up first.
                const int32_t su = std::min(num, suSopra - (g.Num - resto));
                const int32_t lapSu = std::max(0, su);
                barra(lapSu, zIni, gIni, true);
                barra(num - lapSu, zIni, gIni, false);
                resto -= num;
            };
            if (!sotto) {
                parte(g.Num, z0, leg0);
                // On the plinth's starters, lapped from the foot or, where
                // the seismic detailing binds the piece, past its foot's
                // critical zone as the laps between storeys.
                if (fpSuPlinto(dis, i))
                    segna(i, z0, z0 + SovrapposizionePilastrata(p, g.Diam, o), g.Diam);
            } else if (!giuP.Continua && !giuP.DentroSotto) {
                // Bars outside the piece below: down into the concrete
                // under each, with a leg for the anchorage its depth does
                // not give; over none, from the floor on a starter laid in
                // the piece below.
                const auto& q = pezzi[i - 1];
                const auto pos = fpPosizioniGruppo(p, k, g.Num);
                const bool note = i < dis.Nodi.size() && dis.Nodi[i].TraviNote && fpSezioneSemplice(q) &&
                                  q.Forma != 'C' && pos.size() == static_cast<std::size_t>(g.Num);
                if (!note) {
                    const float dentro = std::max(0.0f, p.HTravePiede - p.Cop);
                    parte(g.Num, p.ZPiede - dentro, fpGambaNelNodo(p, anc, dentro, g.Diam));
                } else {
                    // Bars by the depth they go down, then the starters by
                    // their lap (cm, to the hundredth).
                    std::vector<std::pair<float, int32_t>> giuProf, richiami;
                    auto conta = [](std::vector<std::pair<float, int32_t>>& c, float x) {
                        for (auto& e : c)
                            if (std::fabs(e.first - x) < 0.01f) {
                                ++e.second;
                                return;
                            }
                        c.emplace_back(x, 1);
                    };
                    const auto sq = fpSemiAssi(q, g.Diam);
                    int32_t inAria = 0;
                    for (const auto& P : pos) {
                        const float d = fpDentroSotto(p, q, dis.Nodi[i], P, g.Diam);
                        if (d > 0) {
                            conta(giuProf, d);
                            continue;
                        }
                        ++inAria;
                        // The starter in the lower piece's bar line nearest
                        // to the bar, lapped across the space between them.
                        const vantor::TPointS S{std::clamp(P.X, -sq.X, sq.X), std::clamp(P.Y, -sq.Y, sq.Y)};
                        const float libero = std::hypot(P.X - S.X, P.Y - S.Y) - g.Diam / 10.0f;
                        conta(richiami, lapSotto + fpAllungoSovrapposizione(libero, g.Diam));
                    }
                    for (const auto& [d, n] : giuProf)
                        parte(n, p.ZPiede - d, fpGambaNelNodo(p, anc, d, g.Diam));
                    if (inAria > 0) {
                        // Their laps onto the starters past this piece's
                        // critical zone, as the bars beside them.
                        float lapMax = 0;
                        for (const auto& e : richiami)
                            lapMax = std::max(lapMax, e.first);
                        const float alza = fpAlzataSovrapposizione(p, lapMax);
                        parte(inAria, p.ZPiede + alza, 0);
                        // Drawn on the lower piece's bar line.
                        const float x = fpSemiAssi(p, g.Diam).X - sq.X;
                        const float piede = std::max(q.ZPiede, p.ZPiede - lapSotto);
                        for (const auto& [l, n] : richiami) {
                            fpAggiungi(dis, p, n, g.Diam, anc, {{x, piede}, {x, p.ZPiede + alza + l}});
                            segna(i, p.ZPiede + alza, p.ZPiede + alza + l, g.Diam);
                        }
                    }
                }
            } else {
                parte(daSotto, p.ZPiede + alzaGiu, 0);
                if (nuove > 0) {
                    // Bars the piece below does not continue (more of them
                    // here, another diameter, bars the lower ones could not
                    // be cranked onto): a lap down in the piece below would
                    // lie in its head, where the bars below stop. They stand
                    // on the floor, or past this piece's critical zone, on
                    // separate starters beside them: anchored into the piece
                    // below from the floor (NTC 2018 §4.1.6.1.4, EN 1992-1-1
                    // 8.4.4; the longer anchorage of the two pieces) and
                    // lapped with them here.
                    const auto& q = pezzi[i - 1];
                    const float lap = SovrapposizionePilastrata(p, g.Diam, o);
                    const float alza = fpAlzataSovrapposizione(p, lap);
                    const float ancR = std::max(anc, AncoraggioPilastrata(q, g.Diam));
                    parte(nuove, p.ZPiede + alza, 0);
                    const float cima = std::min(p.ZTesta, p.ZPiede + alza + lap);
                    fpAggiungi(dis, p, nuove, g.Diam, ancR, {{0, std::max(q.ZPiede, p.ZPiede - ancR)}, {0, cima}});
                    segna(i, p.ZPiede + alza, cima, g.Diam);
                }
            }
        }
    }
}

std::vector<TRipresaPilastrata> RipresePilastrata(const TPilastrataDis& dis, float profondita,
                                                  const TOpzioniFerriPilastrata& o)
{
    std::vector<TRipresaPilastrata> r;
    if (!fpSuPlinto(dis, 0))
        return r;
    const auto& p = dis.Pil.front();
    const float fondo = std::max(0.0f, profondita);
    const auto gruppi = fpGruppi(p);
    for (std::size_t k = 0; k < gruppi.size(); ++k) {
        const auto& g = gruppi[k];
        if (g.Num <= 0 || g.Diam == 0)
            continue;
        TRipresaPilastrata q;
        q.Gruppo = static_cast<uint8_t>(k);
        q.Num = g.Num;
        q.fi = g.Diam;
        q.Anc = AncoraggioPilastrata(p, g.Diam);
        // Down by the anchorage, or to the bottom mesh with a foot for the
        // rest: a foot shorter than 5 diameters does not anchor as a bend.
        // The first 5 diameters below the plinth's top do not anchor where
        // the column's foot yields into it.
        const float pen = fpPenetrazione(p, g.Diam);
        q.Dentro = std::min(q.Anc + pen, fondo);
        q.Piede = fpGambaNelNodo(p, q.Anc, q.Dentro, g.Diam);
        // A lap lies in the plinth's starter and in the first piece: the
        // column line's own rule for it.
        // The starters rise past the column's foot critical zone where its
        // detailing binds it and its clear height leaves room for the lap
        // between the two zones (the rule of the laps between storeys).
        const float lap = SovrapposizionePilastrata(p, g.Diam, o);
        q.Alzata = fpAlzataSovrapposizione(p, lap);
        q.Sopra = q.Alzata + lap;
        q.Asse = checkdata::AsseBarraDaFaccia(p.Cop, p.Staffe.Dia, g.Diam);
        r.push_back(q);
    }
    return r;
}

void GeneraFerriPilastrata(const std::vector<TPezzoPilastrata>& pezzi, TPilastrataDis& dis)
{
    dis.Pil = pezzi;
    GeneraFerriPilastrata(dis, TOpzioniFerriPilastrata{});
}

namespace {

// Section extents of a section type along x and y (cm; 0 when not known).
void fpEstensione(const nubrel::TInputMovra& m, int tipo, float& larg, float& prof)
{
    larg = prof = 0;
    if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
        return;
    const auto v = m.EditorTipologie.getVerticiSezione(tipo);
    if (v.empty() || v.front().empty()) {
        // A composite type holds no outline: its concrete is the D1 x D2
        // box round the profile, D2 0 when round (before its piece took
        // the width of the piece above it).
        const auto& t = m.EditorTipologie.Tipologia(tipo);
        if (vantor2::FormaTipologia(t.Forma) == vantor2::TFormaTipologia::Composta && t.D[1] > 0) {
            larg = t.D[1];
            prof = std::max(0.0f, t.D[2]);
        }
        return;
    }
    float x0 = v.front().front().X, x1 = x0, y0 = v.front().front().Y, y1 = y0;
    for (const auto& q : v.front()) {
        x0 = std::min(x0, q.X);
        x1 = std::max(x1, q.X);
        y0 = std::min(y0, q.Y);
        y1 = std::max(y1, q.Y);
    }
    larg = x1 - x0;
    prof = y1 - y0;
}

// The structural-node records by model node (storey, node).
struct TNodiStru {
    std::vector<checkdata::TNodoStru> Nodi;
    const checkdata::TNodoStru* Cerca(int piano, int nodo) const
    {
        for (const auto& n : Nodi)
            if (n.Piano == piano && n.Nodo == nodo)
                return &n;
        return nullptr;
    }
};

// Read once while the file holds the same records (by content, as the
// other caches of records: a rewrite this process counted, another size or
// slot table reads it again): every column line built (the sheet run's
// column table builds each line again for each card) needs the joints of
// all the storeys, and reading the whole file for each was a twentieth of
// the road from the checks to the report on a large building.
std::shared_ptr<const TNodiStru> fpLeggiNodiStru()
{
    static std::mutex m;
    static std::string chiave;
    static std::shared_ptr<const TNodiStru> letti;
    const auto nome = checkdata::NomeFileLavoro(".NodiStru");
    std::lock_guard<std::mutex> lk(m);
    std::error_code ec;
    if (!std::filesystem::exists(nome, ec)) {
        letti.reset();
        return std::make_shared<const TNodiStru>();
    }
    const std::string ora = checkdata::ChiaveContenutoRecord(nome);
    if (letti && chiave == ora)
        return letti;
    auto r = std::make_shared<TNodiStru>();
    {
        genver::TAllaFine chiudi([] { checkdata::TNodoStru::FileChiudi(); });
        checkdata::TNodoStru::FileApri(false);
        const int64_t n = checkdata::TNodoStru::FileSize();
        r->Nodi.resize(static_cast<std::size_t>(std::max<int64_t>(0, n)));
        for (int64_t i = 0; i < n; ++i)
            r->Nodi[static_cast<std::size_t>(i)].FileRead(i);
    }
    // Changed while it was read: used once, not kept.
    chiave = checkdata::ChiaveContenutoRecord(nome);
    if (chiave != ora) {
        letti.reset();
        return r;
    }
    letti = r;
    return letti;
}

// Joint stirrups inside a node where its check asks for them; whether its
// beams confine it (the Eurocodes' own ties of such a joint are laid once
// the pieces round it are known).
void fpStaffeNodo(const checkdata::TNodoStru* s, TNodoPilastrata& n, vantor::TNormativa norma)
{
    if (!s)
        return;
    uint8_t fi = 0;
    float passo = 0;
    if (StaffeNodoDaVerifica(*s, norma, fi, passo)) {
        n.StaffeNodo = true;
        n.DiamStaffeNodo = fi;
        n.PassoStaffeNodo = passo;
        // The check may have counted on more legs than the column's hoops
        // give: the line must lay them.
        if (const auto sp = checkdata::StaffeNodoProgettate(*s)) {
            n.BracciNodoX = std::max(0, sp->BracciX);
            n.BracciNodoY = std::max(0, sp->BracciY);
        }
    }
    n.Verificato = s->EsitoVerifiche();
    n.StaffePilSup = static_cast<bool>(s->StaffePilSup);
    n.Confinato = static_cast<bool>(s->Confinato) && s->NumTra() > 0;
    n.Altezza = std::max(n.Altezza, s->Altezza());
}

// The plinths whose checks passed, by storey and fixed line, from the
// head of each ".Plinti" record (storey at byte 1, fixed line at 2).
struct TPlintiVerificati {
    std::vector<std::pair<int, int32_t>> PianoFilo;
    bool Sotto(int piano, int32_t filo) const
    {
        return std::find(PianoFilo.begin(), PianoFilo.end(), std::make_pair(piano, filo)) != PianoFilo.end();
    }
};

TPlintiVerificati fpLeggiPlinti()
{
    namespace P = checkdata::plinto;
    TPlintiVerificati r;
    std::error_code ec;
    const auto nome = checkdata::NomeFileLavoro(".Plinti");
    if (!std::filesystem::exists(nome, ec))
        return r;
    const auto dim = std::filesystem::file_size(nome, ec);
    if (ec)
        return r;
    std::ifstream in(nome, std::ios::binary);
    std::array<char, P::Esito + 1> testa{};
    for (std::uintmax_t k = 0; (k + 1) * P::Dimensione <= dim; ++k) {
        in.seekg(static_cast<std::streamoff>(k * P::Dimensione));
        if (!in.read(testa.data(), static_cast<std::streamsize>(testa.size())))
            break;
        if (static_cast<uint8_t>(testa[P::Esito]) != checkdata::EV_OK)
            continue;
        int32_t filo = 0;
        std::memcpy(&filo, &testa[2], 4);
        r.PianoFilo.emplace_back(static_cast<uint8_t>(testa[1]), filo);
    }
    return r;
}

} // namespace

void CalcolaTraviNodoPilastrata(const nubrel::TInputMovra& modello, int piano, int filo, float angolo,
                                TNodoPilastrata& nodo)
{
    const int nFili = modello.FiliFissi.numFili();
    if (filo < 1 || filo > nFili || piano < 0 || piano > nubrel::MaxPiani)
        return;
    const auto qui = modello.FiliFissi.getFilo(filo);
    constexpr float dueP = 2 * 3.14159265358979f;
    nodo.TraviNote = true;
    nodo.Travi.clear();
    const int n = modello.GestioneAste.numElementi(piano);
    for (int k = 1; k <= n; ++k) {
        const auto a = modello.GestioneAste.getAsta1(piano, k);
        if (!nubrel::AstaOrizzontale(a.TipoAsta) || a.Sezione <= 0)
            continue;
        int altro = 0;
        if (a.Filo1 == filo && a.Piano1 == piano)
            altro = a.Filo2;
        else if (a.Filo2 == filo && a.Piano2 == piano)
            altro = a.Filo1;
        if (altro < 1 || altro > nFili || altro == filo)
            continue;
        float larg = 0, h = 0;
        fpEstensione(modello, a.Sezione, larg, h);
        if (h <= 0)
            continue;
        const bool cls = modello.EditorTipologie.Tipologia(a.Sezione).TipoMateriale == 0;
        const auto la = modello.FiliFissi.getFilo(altro);
        const float dir = std::atan2(la.Y - qui.Y, la.X - qui.X);
        if (cls) {
            // The web over the whole depth: a rectangle's width, a tee's web.
            const auto& sez = modello.EditorTipologie.Tipologia(a.Sezione);
            const auto forma = vantor2::FormaTipologia(sez.Forma);
            if (forma == vantor2::TFormaTipologia::Rettangolare || forma == vantor2::TFormaTipologia::aT)
                nodo.Travi.push_back({dir - angolo, static_cast<float>(sez.D[1]), h});
        }
        const float c = std::fmod(std::abs(angolo - dir), dueP);
        if (c < 0.1f || c > dueP - 0.1f) {
            nodo.HDestra = h;
            nodo.ClsDestra = cls;
        } else if (std::abs(c - dueP / 2) <= 0.5f) {
            nodo.HSinistra = h;
            nodo.ClsSinistra = cls;
        } else
            nodo.Altezza = std::max(nodo.Altezza, h);
    }
    nodo.Altezza = std::max({nodo.Altezza, nodo.HSinistra, nodo.HDestra});
}

uint8_t DiametroFerriStaffeColonna(const std::array<TArmInSezTrasv, 3>& sezioni)
{
    uint8_t angoli = 0, tutti = 0;
    for (const auto& a : sezioni) {
        if (a.NumFerriA1 > 0)
            angoli = std::max(angoli, a.DiamA1);
        tutti = std::max({tutti, a.DiamA1, a.DiamCont, a.DiamLaterali});
    }
    return angoli > 0 ? angoli : tutti;
}

vantor::TVetPointS ContornoPoligonalePilastrata(const nubrel::TInputMovra& m, int tipo)
{
    vantor::TVetPointS c;
    if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
        return c;
    switch (vantor2::FormaTipologia(m.EditorTipologie.Tipologia(tipo).Forma)) {
    case vantor2::TFormaTipologia::aT:
    case vantor2::TFormaTipologia::DoppioT:
    case vantor2::TFormaTipologia::aL:
    case vantor2::TFormaTipologia::Fondazione:
    case vantor2::TFormaTipologia::aCroce: break;
    default: return c;
    }
    const auto v = m.EditorTipologie.getVerticiSezione(tipo);
    if (v.empty() || v.front().size() < 4)
        return c;
    float x0 = v.front().front().X, y0 = v.front().front().Y;
    for (const auto& q : v.front())
        x0 = std::min(x0, q.X), y0 = std::min(y0, q.Y);
    for (const auto& q : v.front())
        c.push_back({q.X - x0, q.Y - y0});
    return c;
}

bool SezionePoligonalePilastrata(const TPezzoPilastrata& p, const TArmInSezTrasv& s, quarnet::TSezioneNew& sez)
{
    vantor::TVetPointS assi;
    float z = 0;
    if (!fpAssiPoligono(p, s, sez, assi, z))
        return false;
    return quarnet::DisponiArmPilPoligonale(z, s.DiamA1, s.NumFerriContInf, s.DiamCont, s.NumFerriCD / 2,
                                            s.DiamLaterali, sez) >= 0;
}

checkdata::TStaffature StaffeBracciPilastrata(const TPezzoPilastrata& p, const checkdata::TStaffature& s)
{
    if (p.Contorno.empty() || s.NumStafSez < 0 || s.NumStafSez > checkdata::TStaffature::MaxStaffe || s.Dia == 0)
        return s;
    if (p.Sezioni[1].DiamA1 == 0)
        return s;
    const float L = p.Larg, H = p.Prof > 0 ? p.Prof : p.Larg;
    const auto bracci =
        fpStaffeBracci(p.Contorno, checkdata::AsseBarraDaFaccia(p.Cop, s.Dia, p.Sezioni[1].DiamA1), L, H);
    if (bracci.empty())
        return s;
    auto uguali = [](const std::array<vantor::TPointS, 4>& a, const std::array<vantor::TPointS, 4>& b) {
        for (std::size_t j = 0; j < 4; ++j)
            if (std::hypot(a[j].X - b[j].X, a[j].Y - b[j].Y) > 0.5f)
                return false;
        return true;
    };
    bool propri = s.NumStafSez > 0;
    for (int k = 1; k <= s.NumStafSez && propri; ++k)
        propri = checkdata::StaffaLegatura(s.StaffeSez[k]) ||
                 std::any_of(bracci.begin(), bracci.end(), [&](const auto& t) { return uguali(t, s.StaffeSez[k]); });
    if (propri)
        return s;
    checkdata::TStaffature r = s;
    r.NumStafSez = static_cast<int32_t>(bracci.size());
    for (std::size_t k = 0; k < bracci.size(); ++k)
        r.StaffeSez[static_cast<int>(k) + 1] = bracci[k];
    return r;
}

bool ArmatureRilevateColonna(const nubrel::TInputMovra& m, int piano, int num, float larg, float prof, float cop,
                             float altezza, std::array<TArmInSezTrasv, 3>& sezioni, checkdata::TStaffature& staffe,
                             const vantor::TVetPointS& contorno, std::vector<TBarraRilevataPilastrata>* barre)
{
    TFerriRilevati f;
    if (!LeggiFerriRilevati(m, piano, num, f) || f.Barre.empty())
        return false;
    sezioni.fill(FacceFerriRilevati(GruppiFerriRilevati(f.Barre)));
    if (barre) {
        barre->clear();
        for (const auto& q : f.Barre)
            barre->push_back({q.x, q.y, q.diametro});
    }
    checkdata::TStaffature s;
    const uint8_t dia = f.DiamStaffe;
    const float passo = f.PassoStaffe; // cm
    if (dia > 0 && passo > 0 && larg > 0) {
        s.Dia = dia;
        s.NumBlocchi = 1;
        s.SetZona(1, passo * 10, std::max(altezza, 0.0f) * 10);
        // About the middle, on the axes of the corner bars inside the cover
        // and the tie, as the shear check keeps its corners: the hoop is
        // then drawn, scheduled and billed round them like a designed one's.
        const float h = prof > 0 ? prof : larg;
        const float z = checkdata::AsseBarraDaFaccia(cop, dia, DiametroFerriStaffeColonna(sezioni));
        if (contorno.empty()) {
            const float cx = std::max(0.0f, larg * 5 - z * 10), cy = std::max(0.0f, h * 5 - z * 10);
            s.NumStafSez = 1;
            s.StaffeSez[1] = {vantor::TPointS{-cx, -cy}, vantor::TPointS{cx, -cy}, vantor::TPointS{cx, cy},
                              vantor::TPointS{-cx, cy}};
        } else {
            // A tee, double tee, angle or cross has no hoop round all its
            // bars (it would run outside the concrete beside an arm): each
            // arm its own closed tie, as the check ties a designed one's;
            // none when its arms cannot hold the bars.
            const auto bracci = fpStaffeBracci(contorno, z, larg, h);
            s.NumStafSez = static_cast<int32_t>(bracci.size());
            for (std::size_t k = 0; k < bracci.size(); ++k)
                s.StaffeSez[static_cast<int>(k) + 1] = bracci[k];
        }
        s.NumBracci = static_cast<uint8_t>(std::max(2, f.BracciZ));
        s.NumBracciY = static_cast<uint8_t>(std::max(2, f.BracciY));
    }
    staffe = s;
    return true;
}

std::vector<TSovrapposizioneZonaCritica> SovrapposizioniInZonaCritica(const TPilastrataDis& dis)
{
    std::vector<TSovrapposizioneZonaCritica> r;
    for (const auto& l : dis.Sovrapposizioni) {
        if (l.Pezzo < 0 || l.Pezzo >= dis.NumPil())
            continue;
        const auto& p = dis.Pil[static_cast<std::size_t>(l.Pezzo)];
        if (!(p.ZonaCritica > 0) || !(l.Da < p.ZPiede + p.ZonaCritica - 1e-3f))
            continue;
        const float lap = l.A - l.Da;
        auto it = std::find_if(r.begin(), r.end(), [&](const auto& q) { return q.Pezzo == l.Pezzo; });
        if (it == r.end())
            r.push_back({l.Pezzo, p.ZTesta - p.ZPiede - std::max(0.0f, p.HTraveTesta), p.ZonaCritica, lap});
        else
            it->Lap = std::max(it->Lap, lap);
    }
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.Pezzo < b.Pezzo; });
    return r;
}

bool StaffeNodoDaVerifica(const checkdata::TNodoStru& s, vantor::TNormativa norma, uint8_t& fi, float& passo)
{
    const auto& c = s.Confinamento_Slu;
    if (!c.Eseguita || !(c.Arm.Inter > 0) || c.Arm.fi == 0)
        return false;
    // NTC 2008 waives a confined joint's ties (its check does not run
    // there); NTC 2018 and the Eurocodes' high ductility check confined
    // joints as well and count on the ties they designed (under the
    // Eurocodes' lower class the check leaves them out and never runs).
    if (c.Confinato && norma == vantor::TNormativa::DM2008)
        return false;
    fi = c.Arm.fi;
    passo = c.Arm.Inter;
    return true;
}

bool StaffeNodoConfinatoPilastrata(vantor::TNormativa norma, const TPezzoPilastrata& sotto,
                                   const TPezzoPilastrata* sopra, uint8_t& fi, float& passo)
{
    if (norma != vantor::TNormativa::Eurocodici)
        return false;
    // A piece whose detailing binds it, with the check's tie blocks.
    auto vincolato = [](const TPezzoPilastrata& p) {
        return p.ClasseDettagli != 0 && p.MatCls && !p.Esistente && p.NumColonna > 0 && p.Staffe.Dia > 0 &&
               p.Staffe.NumBlocchi >= 1 && p.Staffe.NumBlocchi <= 3;
    };
    float s = 0;
    uint8_t d = 0;
    auto zona = [&](const TPezzoPilastrata& p, int blocco) {
        const float q = p.Staffe.Passo(blocco);
        if (!(q > 0))
            return;
        s = s > 0 ? std::min(s, q) : q;
        d = std::max(d, p.Staffe.Dia);
    };
    if (vincolato(sotto))
        zona(sotto, 1);
    if (sopra && vincolato(*sopra))
        zona(*sopra, sopra->Staffe.NumBlocchi);
    if (!(s > 0) || d == 0)
        return false;
    fi = d;
    passo = std::min(150.0f, 2 * s);
    return true;
}

void StaffeNodiConfinatiPilastrata(TPilastrataDis& dis, vantor::TNormativa norma)
{
    for (std::size_t k = 1; k < dis.Nodi.size() && k <= dis.Pil.size(); ++k) {
        auto& n = dis.Nodi[k];
        if (!n.Confinato || n.StaffeNodo)
            continue;
        const auto* sopra = k < dis.Pil.size() && !dis.Pil[k].Interrotta ? &dis.Pil[k] : nullptr;
        uint8_t fi = 0;
        float passo = 0;
        if (StaffeNodoConfinatoPilastrata(norma, dis.Pil[k - 1], sopra, fi, passo)) {
            n.StaffeNodo = true;
            n.DiamStaffeNodo = fi;
            n.PassoStaffeNodo = passo;
        }
    }
}

void CostruisciPilastrata(const nubrel::TInputMovra& modello, const std::array<uint8_t, 212>& record,
                          TPilastrataDis& dis, const TOpzioniFerriPilastrata& o)
{
    int32_t num = 0, filo = 0;
    std::memcpy(&filo, &record[4], 4);
    std::memcpy(&num, &record[8], 4);
    if (num < 1 || num > MaxColonnePilastrata)
        throw vantor::EMovra("File delle pilastrate danneggiato: " + std::to_string(num) + " colonne in una pilastrata");
    const int64_t nColonne = checkdata::TColonna::FileSize();
    const auto& pref = checkdata::PreferenzeVerifiche();
    const bool valutazione = modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
                             nubrel::TTipoCalcoloIndicatore::Progetto;
    const auto nodiStruLetti = fpLeggiNodiStru();
    const TNodiStru& nodiStru = *nodiStruLetti;
    const auto plinti = fpLeggiPlinti();
    const auto norma = modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    auto c = std::make_unique<checkdata::TColonna>();
    struct TLetto {
        TPezzoPilastrata p;
        uint8_t PNp = 0, PNt = 0;
        int32_t Np = 0, Nt = 0;
    };
    std::vector<TLetto> letti;
    for (int i = 1; i <= num; ++i) {
        int32_t k = 0;
        std::memcpy(&k, &record[12 + 4 * static_cast<std::size_t>(i - 1)], 4);
        if (k < 1 || k > nColonne)
            throw vantor::EMovra("File delle pilastrate danneggiato: colonna " + std::to_string(k) + " inesistente");
        c->FileRead(k - 1);
        TLetto l;
        auto& p = l.p;
        l.PNp = c->PNp;
        l.PNt = c->PNt;
        l.Np = c->Np;
        l.Nt = c->Nt;
        if (filo == 0)
            filo = c->Filo;
        p.NumColonna = k;
        p.ZPiede = c->Pp.Z;
        p.ZTesta = c->Pt.Z;
        if (c->Piano < 0 || c->Piano >= static_cast<int32_t>(std::size(pref.Piano)))
            vantor::LanciaRangeError(c->Piano, 0, static_cast<long long>(std::size(pref.Piano)) - 1);
        p.Piano = static_cast<uint8_t>(c->Piano);
        p.Cop = c->Cop;
        p.HTravePiede = c->HMaxTraCaPiede;
        p.HTraveTesta = c->HMaxTraCaTesta;
        p.Tipologia = c->Tipologia;
        p.Forma = c->Forma;
        // Under assessment a column with bars put in for its member is an
        // existing one (the record's own mark is never set by the checks).
        p.Esistente = valutazione && (c->Esistente || (c->Aste.Conta() >= 1 &&
                                                       checkdata::EsistonoArmatureAsta(modello, c->Aste.Id[1].LocPia,
                                                                                       c->Aste.Id[1].LocNum)));
        fpEstensione(modello, c->Tipologia, p.Larg, p.Prof);
        if (const auto d = DettagliSismiciColonnaCA(modello, *c); d.Dettagli && !p.Esistente)
            p.ClasseDettagli = d.Classe;
        p.Contorno = ContornoPoligonalePilastrata(modello, c->Tipologia);
        p.Composta = c->Mater == checkdata::MatCA && c->Mat_CA.SezComp;
        p.TuboComposta = p.Composta && c->Tipologia >= 1 && c->Tipologia <= modello.EditorTipologie.numTipologie() &&
                         TuboColonnaComposta(modello.EditorTipologie.Tipologia(c->Tipologia));
        if (c->Mater == checkdata::MatCA && !c->Mat_CA.SezComp) {
            p.MatCls = true;
            const auto& sez = modello.EditorTipologie.Tipologia(c->Tipologia);
            // The steels the column was checked with (the section's own when
            // the storey names none): its laps and anchorages follow them.
            const auto acciai = AcciaiSezioneCA(modello, c->Tipologia, p.Piano, true);
            const int acciaio = acciai.Barre, acciaioStaffe = acciai.Staffe;
            if (acciaio >= 1 && acciaio <= vantor2::NumMaterialiPerTipo && sez.NumMateriale >= 1 &&
                sez.NumMateriale <= vantor2::NumMaterialiPerTipo) {
                const auto ad = MaterialiAderenzaCA(modello, sez.NumMateriale, acciaio);
                p.Mat = {ad.fyk, ad.GammaS, ad.fctk, ad.GammaC, ad.Norma};
                checkdata::DescrizioneCalcestruzzo(modello, sez.NumMateriale, p.Cls);
                checkdata::DescrizioneAcciaioArmatura(modello, acciaio, p.Acciaio);
                if (acciaioStaffe >= 1 && acciaioStaffe <= vantor2::NumMaterialiPerTipo)
                    checkdata::DescrizioneAcciaioArmatura(modello, acciaioStaffe, p.AcciaioStaffe);
            }
            const auto pf = c->Mat_CA.PreFle(0);
            for (std::size_t s = 0; s < 3; ++s)
                p.Sezioni[s] = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
            if (c->EsitoVerifica != checkdata::EV_None) {
                const auto t = c->Mat_CA.Taglio(0);
                const auto s = checkdata::TStaffature::Leggi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
                if (s.NumBlocchi >= 1 && s.NumBlocchi <= 3)
                    p.Staffe = s;
                // The critical length the check laid its tie blocks by, the
                // zone the sheet draws dense.
                p.ZonaCritica = LunghezzaCriticaStaffeColonnaCA(*c);
            }
            // An existing column: the bars and ties its assessment checked.
            if (p.Esistente && c->Aste.Conta() >= 1)
                ArmatureRilevateColonna(modello, c->Aste.Id[1].LocPia, c->Aste.Id[1].LocNum, p.Larg, p.Prof, p.Cop,
                                        p.ZTesta - p.ZPiede, p.Sezioni, p.Staffe, p.Contorno,
                                        p.Contorno.empty() ? nullptr : &p.BarreRilevate);
            // A tee's, double tee's, angle's or cross's ties: those of its arms.
            p.Staffe = StaffeBracciPilastrata(p, p.Staffe);
        }
        letti.push_back(l);
    }
    // From the foot up, whatever order the record lists them in.
    std::stable_sort(letti.begin(), letti.end(),
                     [](const TLetto& a, const TLetto& b) { return a.p.ZPiede < b.p.ZPiede; });

    dis.Filo = filo;
    dis.AngoloAstaRad = filo >= 1 && filo <= modello.FiliFissi.numFili()
                            ? modello.FiliFissi.getFilo(filo).Angolo * 3.14159265358979f / 180.0f
                            : 0.0f;
    dis.Pil.clear();
    dis.Nodi.assign(1, TNodoPilastrata{});
    dis.Bbase = 0;
    // The storeys below the first record and between records: a model
    // column on the fixed line gives a piece without bars; a storey with
    // none breaks the line.
    int raggiunto = 0;
    bool interrotta = false;
    const int ultimoPiano = modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (std::size_t j = 0; j < letti.size(); ++j) {
        const auto& l = letti[j];
        if (j > 0 && l.PNp < raggiunto)
            raggiunto = l.PNp; // overlapping records: keep the record's own foot
        for (int v = raggiunto + 1; v <= l.PNp && v <= ultimoPiano; ++v) {
            const auto mp = modello.Pilastri.getPilastro(filo, v);
            if (mp.Sezione <= 0 || mp.Altezza <= 0) {
                // Nothing on this storey: the line below it (if any) ends.
                interrotta = !dis.Pil.empty();
                continue;
            }
            TPezzoPilastrata p;
            p.Piano = static_cast<uint8_t>(v);
            p.ZTesta = static_cast<float>(modello.DatiGenModello.getQuotaPiano(v));
            p.ZPiede = p.ZTesta - mp.Altezza;
            p.Tipologia = mp.Sezione;
            p.Interrotta = interrotta;
            interrotta = false;
            TNodoPilastrata testa;
            CalcolaTraviNodoPilastrata(modello, v, filo, dis.AngoloAstaRad, testa);
            dis.AggiungiPilastro(p, testa);
        }
        TPezzoPilastrata p = l.p;
        p.Interrotta = interrotta;
        interrotta = false;
        dis.Bbase = std::max(dis.Bbase, p.Larg);
        // Nodes: the foot of the line from the first piece's foundation, each
        // head from its deepest beam and the joint check of the node.
        auto& piede = dis.Nodi.back();
        piede.Altezza = std::max(piede.Altezza, p.HTravePiede);
        if (dis.Pil.empty() && plinti.Sotto(l.PNp, filo))
            piede.Plinto = true;
        if (dis.Pil.empty() || p.Interrotta) {
            fpStaffeNodo(nodiStru.Cerca(l.PNp, l.Np), piede, norma);
            CalcolaTraviNodoPilastrata(modello, l.PNp, filo, dis.AngoloAstaRad, piede);
        }
        TNodoPilastrata testa;
        testa.Altezza = p.HTraveTesta;
        fpStaffeNodo(nodiStru.Cerca(l.PNt, l.Nt), testa, norma);
        CalcolaTraviNodoPilastrata(modello, l.PNt, filo, dis.AngoloAstaRad, testa);
        dis.AggiungiPilastro(p, testa);
        raggiunto = l.PNt;
    }
    // A model piece below the first record takes the width of the piece
    // above it.
    for (int i = dis.NumPil() - 2; i >= 0; --i)
        if (dis.Pil[static_cast<std::size_t>(i)].Larg <= 0)
            dis.Pil[static_cast<std::size_t>(i)].Larg = dis.Pil[static_cast<std::size_t>(i) + 1].Larg;
    // The bars anchor into the whole depth of their nodes: the deepest beam
    // of the record, of the model or of the node check.
    const auto& cod = modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    for (std::size_t i = 0; i < dis.Pil.size(); ++i) {
        auto& p = dis.Pil[i];
        p.HTravePiede = std::max(p.HTravePiede, dis.Nodi[i].Altezza);
        p.HTraveTesta = std::max(p.HTraveTesta, dis.Nodi[i + 1].Altezza);
        // The longer of the code's zone and the one the check laid dense
        // ties over (none when not checked): the laps keep clear of both.
        // Every class whose detailing binds the column has its critical
        // zones (NTC 2018 §7.4.6.1.2, EN 1998-1 5.4.3.2.2(4), 5.5.3.2.2(4)).
        // The yield penetration into the joints of the Eurocode's medium
        // and high classes (EN 1998-1 5.6.2.2(2)); NTC 2018 §7.4.6.2.1 asks
        // it of the beams' bars at the column's face alone (the beam lines'
        // option).
        p.PenetrazioneNodo = cod.Normativa == vantor::TNormativa::Eurocodici && p.ClasseDettagli != 0 &&
                             !valutazione && p.MatCls && !p.Esistente;
        if (p.ClasseDettagli == 0 || valutazione || !p.MatCls || p.Esistente || !(p.Larg > 0))
            p.ZonaCritica = 0;
        else
            p.ZonaCritica = std::max(p.ZonaCritica,
                                     ZonaCriticaPilastrata(cod.Normativa, p.ClasseDettagli, std::max(p.Larg, p.Prof),
                                                           p.ZTesta - p.ZPiede - std::max(0.0f, p.HTraveTesta)));
    }
    // A confined joint of a new building (an assessment checks its joints
    // by the rules of existing frames).
    if (!valutazione)
        StaffeNodiConfinatiPilastrata(dis, cod.Normativa);
    dis.Altezza = dis.Pil.empty() ? 0 : dis.Pil.back().ZTesta - dis.Pil.front().ZPiede;
    GeneraFerriPilastrata(dis, o);
}

void GeneraFerriPilastrata(const nubrel::TInputMovra& modello, const std::array<uint8_t, 212>& record,
                           TPilastrataDis& dis)
{
    CostruisciPilastrata(modello, record, dis, OpzioniFerriPilastrataPreferenze());
}

} // namespace checks
