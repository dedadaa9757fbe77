/*
 * Turns the stored results of a raft check into bars and links laid in plan, then into entries of
 * the bar schedule. DistintaFerriPlatee reads the raft records; for each one FerriPlateaDistinta
 * gathers geometry, materials and reinforcement blocks and runs a TGeneraFerriPlatea. The
 * generator lays the main bars first, since the added bars of the secondary zones are placed and
 * filtered against them, then the links. While a zone is being laid, the outline, box and base
 * point inherited from the line generator are borrowed and afterwards put back. Lengths are in cm
 * and diameters in mm until the schedule, which takes mm.
 */
#include "checks/bars/UFerriPlatea.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <numbers>
#include <limits>

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "platform/nubrel/Inputmovra.h"
#include "prefs/UCampiPiano.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Poligoni.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace checks {

namespace {

// Starting value for the searches of a minimum or of a box, and also the value of MaxDist when a
// run of zone lines is to have no limit of its own.
constexpr float GrandeS = std::numeric_limits<float>::max();

// Moves p away from m by d along the line that joins them: m (0, 0), p (100, 0) and d 64 give
// (164, 0). When the two points coincide there is no direction to follow, so p comes back
// unchanged instead of dividing by zero.
vantor::TPointS fpAllunga(const vantor::TPointS& m, const vantor::TPointS& p, float d)
{
    const double dx = p.X - m.X, dy = p.Y - m.Y, l = std::hypot(dx, dy);
    if (l <= 0)
        return p;
    return {static_cast<float>(p.X + dx / l * d), static_cast<float>(p.Y + dy / l * d)};
}

} // namespace

namespace {

// The check stores the outer layer, the bars along y (which carry the
// bending about x), as ArmBl_X and the inner one, along x, as ArmBl_YY.
TArmBloccoPlatea LeggiBloccoPlatea(const uint8_t* b)
{
    // The exchange of names is made here and nowhere else: past this function X and Y mean the
    // direction in which the bars run. Swapping the two offsets would exchange diameters, spacings
    // and covers of the two layers together.
    const auto x = checkdata::T_Arm_Prog::Leggi(b + checkdata::T_Arm_Prog::OffArmBl_YY);
    const auto y = checkdata::T_Arm_Prog::Leggi(b + checkdata::T_Arm_Prog::OffArmBl_X);
    TArmBloccoPlatea a;
    a.FiX = x.FiTond;
    a.PassoX = x.Interax_AP;
    a.CoprSupX = x.Copr_Sup;
    a.CoprInfX = x.Copr_Inf;
    a.FiY = y.FiTond;
    a.PassoY = y.Interax_AP;
    a.CoprSupY = y.Copr_Sup;
    a.CoprInfY = y.Copr_Inf;
    return a;
}

// The links record: the spacing along the strip (Long) lies along the x
// bars, the one across (Trasv) along the y bars, as the raft table heads
// them "Interasse 1" and "Interasse 2".
TStaffeBloccoPlatea LeggiStaffePlatea(const checkdata::TDatiArmTaglio& t)
{
    namespace A = checkdata::ArmTaglioPia;
    TStaffeBloccoPlatea s;
    s.Fi = t.Get<uint8_t>(A::FiTon);
    s.Long = t.Get<float>(A::DistBracciStaffeLong_Prog);
    s.Trasv = t.Get<float>(A::DistBracciStaffeTrasv_Prog);
    // One spacing that is not finite clears both, so the grid never works with half a pair. A
    // block whose links count as present but whose spacing is zero is then stopped by the check on
    // the spacing in PlateaGeneraStaffe.
    if (!std::isfinite(s.Long) || !std::isfinite(s.Trasv))
        s.Long = s.Trasv = 0;
    return s;
}

} // namespace

// Block 0 of the generator. Its outline stays empty because it covers the whole raft, so the
// generator uses the raft's own outline for it.
TArmBloccoPlatea BloccoPrincipalePlatea(const checkdata::TDatiOutput_Pia& r)
{
    TArmBloccoPlatea a = LeggiBloccoPlatea(r.DatiArmPia.Arm_Prog_BloccoP.data());
    a.Staffe = LeggiStaffePlatea(r.DatiArmPia.DatiArmTaglio);
    return a;
}

// The result keeps the order of the stored zones: element k here becomes block k + 1 in the
// generator, and that number ends up in the Id of the bars and in the Blocco of the links.
std::vector<TArmBloccoPlatea> BlocchiSecondariPlatea(const checkdata::TDatiOutput_Pia& r)
{
    std::vector<TArmBloccoPlatea> v;
    if (!r.BPres_Bl_Sec)
        return v;
    for (std::size_t k = 0; k < r.DatiArmPia.Arm_Prog_BlocchiSec.size(); ++k) {
        const auto& b = r.DatiArmPia.Arm_Prog_BlocchiSec[k];
        TArmBloccoPlatea a = LeggiBloccoPlatea(b.data());
        // The links sit in an array of their own, read with the same index as the bars. A zone
        // beyond its end keeps the default Staffe.
        if (k < r.DatiArmPia.Arm_T_Punz_BlocciSec.size())
            a.Staffe = LeggiStaffePlatea(r.DatiArmPia.Arm_T_Punz_BlocciSec[k]);
        const auto pol = checkdata::T_APBl_Pol::Leggi(b.data());
        for (const auto& q : pol.Pol)
            a.Poligono.push_back({q[0], q[1]});
        a.Punto = {pol.Punto[0], pol.Punto[1]};
        // Every slot is pushed, even one without a usable outline, so that the indices still match
        // StaffeOltreZona below. Zones with fewer than three points are passed over later, when
        // bars and links are laid.
        v.push_back(std::move(a));
    }
    // The reach of the links beyond each zone, when kept for these zones.
    if (r.StaffeOltreZona.size() == v.size())
        for (std::size_t k = 0; k < v.size(); ++k)
            v[k].StaffeOltre = r.StaffeOltreZona[k];
    return v;
}

namespace {

// A plan point in the axes of a raft's bars (u along the x bars, laid at
// `angolo` degrees), and back.
vantor::TPointS InAssiFerriPlatea(vantor::TPointS p, float angolo)
{
    // Rotation by minus the raft's angle. With angolo 90 the plan point (0, 100) becomes (100, 0),
    // because the x bars then run along the plan's y axis.
    const double a = -angolo * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    return {static_cast<float>(p.X * c - p.Y * s), static_cast<float>(p.X * s + p.Y * c)};
}

vantor::TPointS DaAssiFerriPlatea(vantor::TPointS p, float angolo)
{
    // The same rotation with the opposite sign, so that it undoes InAssiFerriPlatea apart from
    // rounding to float. Boxes and grids are worked out in the bars' axes and brought back to the
    // plan through here.
    const double a = angolo * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    return {static_cast<float>(p.X * c - p.Y * s), static_cast<float>(p.X * s + p.Y * c)};
}

} // namespace

// Gives the spacing of the lines to run from a main bar so that the zone reaches its steel, or 0
// when nothing has to be added. Main 12 every 20 and zone 16 every 10: 2 zone bars are asked, the
// main bar is worth 144 / 256 = 0.56, so 2 are added and the lines lie 20 / 3 = 6.67 apart. Every
// third line then falls on a main bar and is skipped by the generator.
float PassoLineeZonaPlatea(uint8_t fiP, float passoP, uint8_t fiZ, float passoZ)
{
    if (fiZ == 0 || !(passoZ > 0))
        return 0;
    // Without main bars in this direction there is nothing to share the steel with, and the zone
    // keeps its own spacing.
    if (fiP == 0 || !(passoP > 0))
        return passoZ;
    // Over one main spacing the zone asks passoP / passoZ of its bars; the
    // main bar gives (fiP / fiZ)^2 of them.
    const double chiesti = static_cast<double>(passoP) / passoZ;
    const double principale = static_cast<double>(fiP) * fiP / (static_cast<double>(fiZ) * fiZ);
    // The small tolerance keeps rounding in the division from calling for one more bar when the
    // steel matches exactly. Main 16 every 20 and zone 16 every 20 give 1 - 1 = 0, hence no added
    // bars and a spacing of 0.
    const int aggiunti = std::max(0, static_cast<int>(std::ceil(chiesti - principale - 1e-4)));
    return aggiunti == 0 ? 0.0f : passoP / static_cast<float>(aggiunti + 1);
}

float AncoraggioFerroPlatea(uint8_t fi, float fck, float fyk, float GammaC, float GammaS, vantor::TNormativa Norma)
{
    // Straight bar, poor bond (the top layer of a raft is cast more than
    // 250 mm from the bottom of a deep member: EN 1992-1-1 8.4.2(2)), cd
    // not known; the diameters' rule of forty as a floor. mm to cm.
    TAncoraggioBarra barra;
    barra.BuonaAderenza = false;
    float riduzione = 0;
    const float l = CalcolaLunghezzaAncoraggio(0, 0, 0, 0, 1, 40, fyk, fck, 0, GammaC, GammaS, fi, 0, 0, riduzione,
                                               barra, Norma);
    // The floor of forty diameters written in cm: 40 * fi mm is 4 * fi cm, so a 16 mm bar is never
    // anchored by less than 64 cm.
    return std::max(l / 10.0f, 4.0f * fi);
}

TGeneraFerriPlatea::TGeneraFerriPlatea(const TGeometriaFerriPlatea& g) : TGeneraFerriLP(g.Nome), G(g)
{
    const std::string nome = g.Nome.empty() ? std::string("Platea") : g.Nome;
    // The comparisons are negated so that a NaN thickness or cover is refused as well. Twice the
    // cover must stay below the thickness, otherwise no depth is left between the two faces.
    if (!(g.Spess > 0) || !(g.Cop >= 0) || 2 * g.Cop >= g.Spess)
        throw vantor::EMovra(nome + ": spessore o copriferro non validi, armature non generate");
    if (g.Fori.size() > static_cast<std::size_t>(MaxForiLP))
        ErroreCapacita("troppe aperture", static_cast<long long>(g.Fori.size()), MaxForiLP);
    Cop = g.Cop;
    Spess = g.Spess;
    AngoloElem = g.Angolo;
    PassoFerriOriz = g.Principale.PassoX;
    PassoFerriVert = g.Principale.PassoY;
    ImpostaContorno(g.Contorno);
    vantor::Matematica::EliminaPuntiRipetuti(Nv, VettBord, 1);
    // The outline and, further down, the holes are kept here as they were given, since VettBord
    // and VettFori are about to be moved by the cover.
    VettBordNoCop = g.Contorno;
    // Bars may be anchored up to a wider outline than the one their lines are laid in. When none
    // is given the raft's own outline serves for both.
    const auto& anc = g.ContornoAncoraggio.empty() ? g.Contorno : g.ContornoAncoraggio;
    if (anc.size() > static_cast<std::size_t>(MaxPuntiPoligonoLP))
        ErroreCapacita("contorno di ancoraggio con troppi punti", static_cast<long long>(anc.size()),
                       MaxPuntiPoligonoLP);
    NvA = static_cast<int32_t>(anc.size());
    for (int i = 0; i < NvA; ++i)
        VettBordAncor[i] = anc[static_cast<std::size_t>(i)];
    vantor::Matematica::EliminaPuntiRipetuti(NvA, VettBordAncor, 1);
    VettForiNoCop = g.Fori;
    for (const auto& f : g.Fori)
        AggiungiForo(f);
    // The outline and the holes take opposite signs, so that either edge moves into the concrete
    // by the cover. VettFori is counted from 1. The box and the trimming of the holes come after
    // this step because they must see the moved edges.
    if (Cop != 0) {
        vantor::Poligoni::OffSet_Poligono(Nv, VettBord, -Cop, VettBord);
        vantor::Poligoni::OffSet_Poligono(NvA, VettBordAncor, -Cop, VettBordAncor);
        for (int f = 1; f <= NumFori; ++f) {
            auto& foro = VettFori[static_cast<std::size_t>(f)];
            vantor::Poligoni::OffSet_Poligono(foro.N, foro.P, Cop, foro.P);
        }
    }
    CalcolaIngombro();
    RitagliaFori();
}

// Block 0 is the main one and 1 to n are the secondary ones, so the index into Secondari is one
// less. The reference points into the generator's own copy of the geometry.
const TArmBloccoPlatea& TGeneraFerriPlatea::Blocco(int NumBlocco) const
{
    if (NumBlocco == 0)
        return G.Principale;
    if (NumBlocco < 0 || static_cast<std::size_t>(NumBlocco) > G.Secondari.size())
        vantor::LanciaRangeError(NumBlocco, 0, static_cast<long long>(G.Secondari.size()));
    return G.Secondari[static_cast<std::size_t>(NumBlocco) - 1];
}

// Follows a bar from a point inside the concrete (xi, yi) to its wanted end and stops it at the
// first edge it meets, either the anchorage outline or a hole. An end wanted at 564 with the edge
// at 496 is brought back to 496 and Piega becomes true, so the caller bends it down. With no
// crossing the end is left where it was.
void TGeneraFerriPlatea::PlateaControllaFerroAiBordi(float xi, float yi, float& xf, float& yf, bool& Piega) const
{
    vantor::TPointArrayS tutti, tmp;
    int n = 0, k = 0;
    vantor::Libreriag::IntersSegPoligono(xi, yi, xf, yf, NvA, VettBordAncor, n, tutti, 2, false);
    for (int f = 1; f <= NumFori; ++f) {
        const TForoLP& foro = VettFori[static_cast<std::size_t>(f)];
        vantor::Libreriag::IntersSegPoligono(xi, yi, xf, yf, foro.N, foro.P, k, tmp, 2, false);
        // Checked before the points are appended, because tutti has a fixed capacity and the
        // crossings of the outline and of all the holes share it.
        if (n + k > MaxPuntiPoligonoLP)
            ErroreCapacita("linea di armatura con troppi punti", n + k, MaxPuntiPoligonoLP);
        for (int i = 0; i < k; ++i)
            tutti[n++] = tmp[i];
    }
    if (n == 0) {
        Piega = false;
        return;
    }
    // Sorted from the starting point, so that element 0 is the nearest edge. Without the order a
    // bar could run across a hole and stop at the far side.
    vantor::Matematica::OrdinaPuntiSuRetta(n, tutti, xi, yi);
    vantor::Matematica::EliminaPuntiRipetuti(n, tutti, 0.1);
    xf = tutti[0].X;
    yf = tutti[0].Y;
    Piega = true;
}

// Smallest distance in plan from either end of a line to the main bars of the same direction. The
// first and last vertices are enough for a bent bar too, because its legs go straight down and
// keep the plan position of the ends. With no such bar the result is GrandeS, so nothing counts as
// lying on a main bar.
float TGeneraFerriPlatea::DistanzaMinimaFerriPrinc(TTipoFerro3D tipo, const vantor::TPointS& a,
                                                   const vantor::TPointS& b) const
{
    float d = GrandeS;
    for (const auto& f : FerriPrinc) {
        if (f.Tipo != tipo || f.Vert.size() < 2)
            continue;
        const auto& p = f.Vert.front();
        const auto& q = f.Vert.back();
        for (const auto& s : {a, b})
            d = std::min(d, static_cast<float>(std::fabs(vantor::Matematica::DistPuntoRetta(p.X, p.Y, q.X, q.Y, s.X, s.Y))));
    }
    return d;
}

// Lays the bars of one direction along the lines already set up by the caller. Each line comes
// back as a row of points, and each stretch between two neighbours is a candidate bar, lengthened
// by its anchorage, cut at the edges and bent where it was cut.
void TGeneraFerriPlatea::GeneraFerriPlateaLinee(bool lungoX, int NumBlocco, uint8_t fi, float h, float ancoraggio)
{
    const TTipoFerro3D tipo = lungoX ? TF3D_Oriz_Sup : TF3D_Vert_Sup;
    int n = 0;
    vantor::TPointArrayS pt;
    while (CalcolaLineaFerro(Nv, VettBord, true, n, pt, NumBlocco == 0)) {
        for (int i = 0; i + 1 < n; ++i) {
            vantor::TPointS a = pt[i], b = pt[i + 1];
            // Taken before the ends are moved. The midpoint decides whether the stretch lies in a
            // hole, and it is also the fixed start from which both ends are lengthened and tested,
            // so that moving one end cannot alter the other.
            const vantor::TPointS m{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
            if (!PuntoFuoriDaiFori(true, m.X, m.Y))
                continue;
            // A secondary line on a main bar adds nothing.
            if (NumBlocco > 0 && DistanzaMinimaFerriPrinc(tipo, a, b) < 1)
                continue;
            if (TrattoCortoDaScartare(a, b, ancoraggio, lungoX ? "ferro lungo x" : "ferro lungo y", fi))
                continue;
            bool piega1 = false, piega2 = false;
            a = fpAllunga(m, a, ancoraggio);
            PlateaControllaFerroAiBordi(m.X, m.Y, a.X, a.Y, piega1);
            b = fpAllunga(m, b, ancoraggio);
            PlateaControllaFerroAiBordi(m.X, m.Y, b.X, b.Y, piega2);
            // Checked again after the cuts at the edges, which may have shortened the bar: a piece
            // of 20 cm or less is not laid.
            if (std::hypot(b.X - a.X, b.Y - a.Y) <= 20)
                continue;
            IniziaFerro(0, 2, fi, a.X, a.Y, 0, b.X, b.Y, 0);
            // The bar itself lies at height 0 and a leg goes down by h at the same plan point. A
            // bar bent at both ends therefore reads (a, -h), (a, 0), (b, 0), (b, -h).
            if (piega1)
                InserisciPuntoInizioFerro(a.X, a.Y, -h);
            if (piega2)
                AggiungiPuntoFineFerro(b.X, b.Y, -h);
            AggiungiFerro(tipo);
        }
    }
}

void TGeneraFerriPlatea::PlateaGeneraFerriOrizontali(int NumBlocco)
{
    // Emptied before any early return, so that a block without bars in this direction leaves
    // nothing of the previous run for the caller to copy.
    Ferri.clear();
    const auto& b = Blocco(NumBlocco);
    if (b.FiX == 0 || !(b.PassoX > 1))
        return;
    DiamO = b.FiX;
    // Length of the bent legs: the thickness less the two covers of this layer. A thickness of 50
    // with covers of 6 and 6 gives legs of 38.
    const float h = Spess - b.CoprSupX - b.CoprInfX;
    const float anc = AncoraggioFerroPlatea(b.FiX, G.fck, G.fyk, G.GammaC, G.GammaS, G.Norma);
    if (NumBlocco == 0) {
        PassoFerriOriz = b.PassoX;
        // The first argument is the bar's radius in cm: 16 mm / 20 = 0.8.
        ImpostaLineaOrizzontale(b.FiX / 20.0f, b.PassoX, 0, 0);
        GeneraFerriPlateaLinee(true, 0, b.FiX, h, anc);
        return;
    }
    // PlateaGeneraFerri sets PassoZonaX before calling for a zone. Zero means that the main bars
    // already give the steel asked, so no line is laid.
    if (!(PassoZonaX > 0))
        return;
    // The zone's lines start from the base point and go out in both directions, one run for each
    // sign of the spacing. The run with the negative spacing begins one step away, through Dist,
    // so that the line on the base point is not laid twice.
    for (const float passo : {PassoZonaX, -PassoZonaX}) {
        ImpostaLineaOrizzontale(0, passo, 1000, 1000);
        EstIn = EstFi = 0;
        MaxDist = GrandeS;
        if (passo < 0)
            Dist = passo;
        GeneraFerriPlateaLinee(true, NumBlocco, b.FiX, h, anc);
    }
}

// Mirror of PlateaGeneraFerriOrizontali for the y bars, with FiY, the Y covers and PassoZonaY. A
// change to the way zone lines are started has to be made in both.
void TGeneraFerriPlatea::PlateaGeneraFerriVerticali(int NumBlocco)
{
    Ferri.clear();
    const auto& b = Blocco(NumBlocco);
    if (b.FiY == 0 || !(b.PassoY > 1))
        return;
    DiamV = b.FiY;
    const float h = Spess - b.CoprSupY - b.CoprInfY;
    const float anc = AncoraggioFerroPlatea(b.FiY, G.fck, G.fyk, G.GammaC, G.GammaS, G.Norma);
    if (NumBlocco == 0) {
        PassoFerriVert = b.PassoY;
        ImpostaLineaVerticale(b.FiY / 20.0f, b.PassoY, 0, 0);
        GeneraFerriPlateaLinee(false, 0, b.FiY, h, anc);
        return;
    }
    if (!(PassoZonaY > 0))
        return;
    for (const float passo : {PassoZonaY, -PassoZonaY}) {
        ImpostaLineaVerticale(0, passo, 1000, 1000);
        EstIn = EstFi = 0;
        MaxDist = GrandeS;
        if (passo < 0)
            Dist = passo;
        GeneraFerriPlateaLinee(false, NumBlocco, b.FiY, h, anc);
    }
}

void TGeneraFerriPlatea::PlateaGeneraFerri()
{
    // The main bars of both directions must be complete before any zone is treated: the zones take
    // their starting line from FerriPrinc, and GeneraFerriPlateaLinee drops the lines that fall on
    // it.
    FerriPrinc.clear();
    FerriSecon.clear();
    PlateaGeneraFerriOrizontali(0);
    CopiaVettoreFerri(Ferri, FerriPrinc, 0, false);
    PlateaGeneraFerriVerticali(0);
    CopiaVettoreFerri(Ferri, FerriPrinc, 0, true);
    if (G.Secondari.empty())
        return;
    // The line generator works on Nv, VettBord, the box and Pb, which are about to describe one
    // zone at a time. The copies bring the raft back at the end, and PlateaGeneraStaffe needs
    // that, since it reads the outline again.
    const int32_t nv = Nv;
    const vantor::TPointArrayS bordo = VettBord;
    const float ibx = IngBx, iby = IngBy;
    const vantor::TPointS pb = Pb;
    vantor::TVetPoligonoS raft(1);
    raft[0].N = nv;
    raft[0].P = bordo;
    for (std::size_t k = 0; k < G.Secondari.size(); ++k) {
        const auto& blk = G.Secondari[k];
        const int num = static_cast<int>(k) + 1;
        if (blk.Poligono.size() > static_cast<std::size_t>(MaxPuntiPoligonoLP))
            ErroreCapacita("blocco con troppi punti", static_cast<long long>(blk.Poligono.size()),
                           MaxPuntiPoligonoLP);
        // A zone stored without its outline: nothing known to lay.
        if (blk.Poligono.size() < 3)
            continue;
        vantor::TVetPoligonoS poli(1), ris;
        poli[0].N = static_cast<int32_t>(blk.Poligono.size());
        for (int i = 0; i < poli[0].N; ++i)
            poli[0].P[i] = blk.Poligono[static_cast<std::size_t>(i)];
        // The zone is cut with the raft's outline, already reduced by the cover, so its box does
        // not reach past the concrete. A zone that does not meet the raft stops the generation
        // with an error rather than being dropped silently.
        std::vector<vantor::Ucombinapoligoni::TVetEtichette> et;
        if (vantor::Ucombinapoligoni::CombinaPoligoni(raft, poli, vantor::Ucombinapoligoni::OpIntersezione, ris, et,
                                                      1, 0, 2) != 0 ||
            ris.empty())
            throw vantor::ERangeError(Nome() + ": il blocco di armatura aggiuntiva " + std::to_string(num) +
                                      " non incontra la platea");
        // The zone's box in the bars' own directions (u along the x bars,
        // v along the y bars, the raft's angle): its lines are laid over it
        // as the main ones over the raft.
        float x0 = GrandeS, y0 = GrandeS, x1 = -GrandeS, y1 = -GrandeS;
        for (int i = 0; i < ris[0].N; ++i) {
            const vantor::TPointS q = InAssiFerriPlatea(ris[0].P[i], AngoloElem);
            x0 = std::min(x0, q.X);
            x1 = std::max(x1, q.X);
            y0 = std::min(y0, q.Y);
            y1 = std::max(y1, q.Y);
        }
        // The zone's outline is replaced by its box turned back to the plan, and CalcolaIngombro
        // then works out the box and the base point from these four corners. Pb must be read only
        // after that call.
        Nv = 4;
        VettBord[0] = DaAssiFerriPlatea({x0, y0}, AngoloElem);
        VettBord[1] = DaAssiFerriPlatea({x1, y0}, AngoloElem);
        VettBord[2] = DaAssiFerriPlatea({x1, y1}, AngoloElem);
        VettBord[3] = DaAssiFerriPlatea({x0, y1}, AngoloElem);
        CalcolaIngombro();
        const vantor::TPointS pbBlocco = Pb;
        const vantor::TPointS angolo = InAssiFerriPlatea(pbBlocco, AngoloElem);
        // The check gives a zone its whole bars, the main ones through it
        // included: its lines run through a main bar that crosses the
        // region, each main spacing split so that the main bar and the added
        // ones give the zone's bars (the lines on main bars are skipped, so
        // no main bar is laid twice); through the block's point on the
        // zone's own spacing when no main bar crosses it.
        for (const bool lungoX : {true, false}) {
            const TTipoFerro3D tipo = lungoX ? TF3D_Oriz_Sup : TF3D_Vert_Sup;
            // These are the values for a zone that no main bar of this direction crosses: its own
            // point and its own spacing. The first main bar found inside the box replaces both.
            vantor::TPointS base = InAssiFerriPlatea(blk.Punto, AngoloElem);
            float passo = lungoX ? blk.PassoX : blk.PassoY;
            for (const auto& f : FerriPrinc) {
                if (f.Tipo != tipo || f.Vert.size() < 2)
                    continue;
                const vantor::TPointS q = InAssiFerriPlatea({f.Vert.front().X, f.Vert.front().Y}, AngoloElem);
                // A line along x is told by its v and a line along y by its u, so one coordinate
                // is enough to say whether the main bar crosses the box. With main 16 every 20,
                // zone 16 every 10 and a main bar at v = 100, the lines fall at 100, 110, 120 and
                // only 110 is kept.
                const float c = lungoX ? q.Y : q.X;
                if (c < (lungoX ? y0 : x0) || c > (lungoX ? y1 : x1))
                    continue;
                base = lungoX ? vantor::TPointS{angolo.X, c} : vantor::TPointS{c, angolo.Y};
                passo = lungoX ? PassoLineeZonaPlatea(G.Principale.FiX, G.Principale.PassoX, blk.FiX, blk.PassoX)
                               : PassoLineeZonaPlatea(G.Principale.FiY, G.Principale.PassoY, blk.FiY, blk.PassoY);
                break;
            }
            (lungoX ? PassoZonaX : PassoZonaY) = passo;
            const vantor::TPointS pbLinee =
                DaAssiFerriPlatea(lungoX ? vantor::TPointS{angolo.X, base.Y} : vantor::TPointS{base.X, angolo.Y},
                                  AngoloElem);
            CambiaPuntoBase(pbLinee.X, pbLinee.Y);
            if (lungoX)
                PlateaGeneraFerriOrizontali(num);
            else
                PlateaGeneraFerriVerticali(num);
            // The block number travels with the bar, so that the added bars can be traced back to
            // their zone.
            for (auto& f : Ferri)
                f.Id = num;
            CopiaVettoreFerri(Ferri, FerriSecon, 0, true);
            // CambiaPuntoBase has moved the base point for this direction; the other direction
            // must start again from the one of the zone's box.
            Pb = pbBlocco;
        }
    }
    Nv = nv;
    VettBord = bordo;
    IngBx = ibx;
    IngBy = iby;
    Pb = pb;
}

// Fills StaffePosate with at most one group of legs per block. Every position belongs to a single
// block: a zone takes it before the main block does, and among overlapping zones the one with the
// lower index wins.
void TGeneraFerriPlatea::PlateaGeneraStaffe()
{
    StaffePosate.clear();
    // Whether q lies in zone k's links: inside its region or within its
    // links' reach of the region's outline.
    const auto inZona = [&](std::size_t k, const vantor::TPointS& q) {
        const auto& z = G.Secondari[k];
        int lato = 0;
        // A zone without links claims no position, so the main block's grid runs on through it.
        if (!z.Staffe.Presenti() || z.Poligono.size() < 3)
            return false;
        if (vantor::Poligoni::In_PoligonoSEx(z.Poligono, q.X, q.Y, 0.001, 0.0001, true, lato))
            return true;
        if (!(z.StaffeOltre > 0))
            return false;
        double d2 = GrandeS * static_cast<double>(GrandeS);
        for (std::size_t i = 0; i < z.Poligono.size(); ++i) {
            const auto& a = z.Poligono[i];
            const auto& b = z.Poligono[(i + 1) % z.Poligono.size()];
            const double ux = b.X - a.X, uy = b.Y - a.Y, l2 = ux * ux + uy * uy;
            // Nearest point of the side to q, with t held between its two ends. A side of zero
            // length, as repeated vertices give, counts as a point. The squared distances are
            // compared, and the small factor keeps a leg exactly at the limit inside.
            const double t = l2 > 0 ? std::clamp(((q.X - a.X) * ux + (q.Y - a.Y) * uy) / l2, 0.0, 1.0) : 0.0;
            const double ex = a.X + t * ux - q.X, ey = a.Y + t * uy - q.Y;
            d2 = std::min(d2, ex * ex + ey * ey);
        }
        return d2 <= static_cast<double>(z.StaffeOltre) * z.StaffeOltre * (1 + 1e-9);
    };
    // One block's grid over the box of `regione` grown by `oltre` in the
    // bars' axes; `tiene` tells the legs that are the block's.
    const auto griglia = [&](int num, const TArmBloccoPlatea& b, const vantor::TVetPointS& regione, float oltre,
                             const std::function<bool(const vantor::TPointS&)>& tiene) {
        if (!b.Staffe.Presenti() || regione.size() < 3)
            return;
        if (!(b.Staffe.Long >= 1) || !(b.Staffe.Trasv >= 1))
            throw vantor::EMovra(Nome() + ": passo delle staffe del blocco " + std::to_string(num) +
                                 " non valido, staffe non generate");
        float u0 = GrandeS, v0 = GrandeS, u1 = -GrandeS, v1 = -GrandeS;
        for (const auto& q : regione) {
            const vantor::TPointS a = InAssiFerriPlatea(q, AngoloElem);
            u0 = std::min(u0, a.X), u1 = std::max(u1, a.X);
            v0 = std::min(v0, a.Y), v1 = std::max(v1, a.Y);
        }
        u0 -= oltre, v0 -= oltre, u1 += oltre, v1 += oltre;
        TStaffePosatePlatea s;
        s.Blocco = num;
        s.Fi = b.Staffe.Fi;
        // The y bars are the outer layer, so their covers, not those of the x bars, give the
        // height of a leg.
        s.Altezza = Spess - b.CoprSupY - b.CoprInfY;
        // Legs start half a spacing from the edge of the box. A width of 100 with spacing 20 gives
        // floor(4.5) + 1 = 5 legs, at 10, 30, 50, 70 and 90. A width of 5 gives floor(-0.25) + 1 =
        // 0, so the block gets none.
        const int nu = static_cast<int>(std::floor((u1 - u0 - b.Staffe.Long / 2) / b.Staffe.Long + 1e-6)) + 1;
        const int nv = static_cast<int>(std::floor((v1 - v0 - b.Staffe.Trasv / 2) / b.Staffe.Trasv + 1e-6)) + 1;
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const vantor::TPointS q = DaAssiFerriPlatea(
                    {u0 + b.Staffe.Long * (i + 0.5f), v0 + b.Staffe.Trasv * (j + 0.5f)}, AngoloElem);
                if (PuntoFuoriDaiFori(true, q.X, q.Y) && tiene(q))
                    s.Punti.push_back(q);
            }
        if (!s.Punti.empty())
            StaffePosate.push_back(std::move(s));
    };
    vantor::TVetPointS raft;
    for (int i = 0; i < Nv; ++i)
        raft.push_back(VettBord[i]);
    griglia(0, G.Principale, raft, 0, [&](const vantor::TPointS& q) {
        for (std::size_t k = 0; k < G.Secondari.size(); ++k)
            if (inZona(k, q))
                return false;
        return true;
    });
    for (std::size_t k = 0; k < G.Secondari.size(); ++k)
        griglia(static_cast<int>(k) + 1, G.Secondari[k], G.Secondari[k].Poligono,
                std::max(0.0f, G.Secondari[k].StaffeOltre), [&](const vantor::TPointS& q) {
            if (!inZona(k, q))
                return false;
            // Only the zones before this one are asked, which settles an overlap once: the earlier
            // zone keeps the leg and the later one gives it up.
            for (std::size_t j = 0; j < k; ++j)
                if (inZona(j, q))
                    return false;
            return true;
        });
}

// Either flag, raft or slab on ground, is enough for the cover to be taken as that of a member
// against the soil.
float CopriferroFerriPlatea(const nubrel::TInputMovra& m, const nubrel::TSol& maglia)
{
    return checkdata::CopriferroPiastraModello(m.DatiGenModello.StrutturaDatiGenerali,
                                               maglia.PlateaFondazione != 0 || maglia.SuTerreno != 0);
}

// Builds the bars and links of one raft. A raft of another material or without a stored ultimate
// limit state result gives an empty list with no notice, and a failed check gives a notice only.
// Invalid data for a raft that should have bars raises an error instead, so that the schedule does
// not quietly come out short.
TFerriPlateaDistinta FerriPlateaDistinta(const nubrel::TInputMovra& m, const checkdata::TPLatea& p)
{
    TFerriPlateaDistinta r;
    using P = checkdata::TPLatea;
    if (p.Get<uint8_t>(P::Mater) != checkdata::MatCA || !p.Eseguita(P::Slu) || p.NumPosRisultati(P::Slu) < 0)
        return r;
    const int piano = p.Get<uint8_t>(P::Piano);
    const int num = p.Get<int32_t>(P::NumPla);
    r.Piano = piano;
    const std::string nome = "Platea " + std::to_string(num);
    // A failed check: its bars are not built (the plan draws none).
    if (p.Get<uint8_t>(P::EsitoVerifica) != checkdata::EV_OK) {
        r.Avvisi.push_back(nome + " del piano " + std::to_string(piano) +
                           ": verifica non soddisfatta, armature non in distinta");
        return r;
    }
    const nubrel::TSol sol = m.SolaiPlatee.getMaglia(num, piano);
    checkdata::TDatiOutput_Pia out;
    checkdata::LeggiRisultatiPlatea(checkdata::MatCA, out, p.NumPosRisultati(P::Slu));
    TGeometriaFerriPlatea g;
    g.Nome = nome;
    for (const auto& q : m.SolaiPlatee.getPoligono2D(num, piano))
        g.Contorno.push_back({q.X, q.Y});
    // The thickness used by the check comes first, and the one in the model is the fallback when
    // the record holds none.
    g.Spess = p.Get<float>(P::Spess);
    if (!(g.Spess > 0))
        g.Spess = sol.Spessore;
    g.Angolo = p.Get<float>(P::Angolo);
    g.Cop = CopriferroFerriPlatea(m, sol);
    g.Principale = BloccoPrincipalePlatea(out);
    // Without main bars in either direction nothing is built, neither the secondary zones nor the
    // links.
    if (g.Principale.FiX == 0 && g.Principale.FiY == 0)
        return r;
    g.Secondari = BlocchiSecondariPlatea(out);
    if (sol.NumMateriale < 1 || sol.NumMateriale > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra(nome + ": calcestruzzo non valido, armature non in distinta");
    const auto& cls = m.EditorMateriali.Cls(sol.NumMateriale);
    // The preferences are kept per floor and the index is held within 0 to 51. A steel number out
    // of range falls back to 1, and the links' steel further down falls back to that of the bars.
    int acc = checkdata::PreferenzeVerifiche().Piano[std::clamp(piano, 0, 51)].b[prefs::piano::Pla_CA_Lon_Mat];
    if (acc < 1 || acc > vantor2::NumMaterialiPerTipo)
        acc = 1;
    const auto& a = m.EditorMateriali.AcciaioArm(acc);
    int accSta = checkdata::PreferenzeVerifiche().Piano[std::clamp(piano, 0, 51)].b[prefs::piano::Pla_CA_Sta_Mat];
    if (accSta < 1 || accSta > vantor2::NumMaterialiPerTipo)
        accSta = acc;
    g.fck = cls.fck;
    g.fyk = a.fyk;
    g.Norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    // The model's partial factors replace the defaults of TGeometriaFerriPlatea only when they are
    // positive.
    if (cls.GammaMc > 0)
        g.GammaC = cls.GammaMc;
    if (a.GammaS > 0)
        g.GammaS = a.GammaS;
    if (!(g.fck > 0) || !(g.fyk > 0))
        throw vantor::EMovra(nome + ": resistenze dei materiali non valide, armature non in distinta");
    TGeneraFerriPlatea gen(g);
    gen.PlateaGeneraFerri();
    gen.PlateaGeneraStaffe();
    r.Staffe = gen.StaffePosate;
    r.AcciaioStaffe = accSta;
    r.Ferri = gen.FerriPrinc;
    r.Ferri.insert(r.Ferri.end(), gen.FerriSecon.begin(), gen.FerriSecon.end());
    for (auto& f : r.Ferri)
        f.Mat = acc;
    r.Acciaio = acc;
    r.Avvisi = gen.Avvisi;
    return r;
}

// Adds the bars and links of all the rafts to the schedule. The list works through its current
// Ferro, so for each bar the order is fixed: clear and fill it, normalise it, look up its entry,
// then add it.
void DistintaFerriPlatee(const nubrel::TInputMovra& m, TListaDistinta& lista, std::vector<std::string>& avvisi)
{
    // Through the readers' gate: a cut, foreign or stale raft family stops
    // the schedule with the viewer's message instead of losing a raft.
    auto p = std::make_unique<checkdata::TPLatea>();
    for (const auto& rec :
         checkdata::LeggiRecordVerifiche(checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Platee, &m)) {
        // One record buffer on the heap is used again for each raft; the copy overwrites it whole,
        // so nothing is carried over from the raft before.
        std::memcpy(p->data(), rec.data(), sizeof(checkdata::TPLatea));
        const auto r = FerriPlateaDistinta(m, *p);
        for (const auto& a : r.Avvisi)
            avvisi.push_back(a);
        lista.Piano = r.Piano;
        lista.Telaio = 0;
        for (const auto& f : r.Ferri) {
            if (f.Vert.empty())
                continue;
            // Vertici has a fixed size, so a longer bar is reported and left out instead of
            // writing past its end.
            if (f.Vert.size() > static_cast<std::size_t>(checkdata::TFerroTravata::MaxVertici)) {
                avvisi.push_back("Platea " + std::to_string(p->Get<int32_t>(checkdata::TPLatea::NumPla)) +
                                 ": un ferro di " + std::to_string(f.Vert.size()) +
                                 " vertici non in distinta (al massimo " +
                                 std::to_string(checkdata::TFerroTravata::MaxVertici) + ")");
                continue;
            }
            const uint8_t tipo = f.Tipo == TF3D_Oriz_Sup ? checkdata::TDF_OrizPlatea : checkdata::TDF_VertPlatea;
            lista.Ferro = {};
            lista.Ferro.TipoFerro = checkdata::TF_DirittoSup;
            lista.Ferro.Num = f.Num;
            lista.Ferro.fi = f.Dia;
            lista.Ferro.Nv = static_cast<uint8_t>(f.Vert.size());
            // Developed along the bar's own plan direction, its legs down.
            double s = 0;
            for (std::size_t i = 0; i < f.Vert.size(); ++i) {
                if (i > 0)
                    s += std::hypot(f.Vert[i].X - f.Vert[i - 1].X, f.Vert[i].Y - f.Vert[i - 1].Y);
                // Vertices are counted from 1, and s is the length covered in plan, in mm once
                // multiplied by ten. A leg adds nothing to s, so a 400 cm bar with two 38 cm legs
                // becomes (0, -380), (0, 0), (4000, 0), (4000, -380).
                lista.Ferro.Vertici[i + 1] = {static_cast<float>(s * 10.0), f.Vert[i].Z * 10.0f};
            }
            lista.NormalizzaFerroDistinta();
            lista.CercaVoceDistinta(tipo, f.Mat);
            lista.AggiungiFerroDistinta(tipo, f.Mat, false);
        }
        // Each leg of the links one tie, its leg between the outer layers'
        // axes (mm).
        for (const auto& s : r.Staffe) {
            if (s.Punti.empty() || s.Fi == 0 || !(s.Altezza > 0))
                continue;
            lista.Ferro = {};
            lista.Ferro.TipoFerro = checkdata::TF_Sagomato;
            // All the legs of a block share one shape, so they go in as a single tie whose number
            // is the count of the points.
            lista.Ferro.Num = static_cast<int32_t>(s.Punti.size());
            lista.Ferro.fi = s.Fi;
            FormaLegaturaDistinta(lista.Ferro, {0, 0}, {0, s.Altezza * 10.0f}, s.Fi);
            lista.NormalizzaFerroDistinta();
            lista.CercaVoceDistinta(checkdata::TDF_StafPlatea, r.AcciaioStaffe);
            lista.AggiungiFerroDistinta(checkdata::TDF_StafPlatea, r.AcciaioStaffe, false);
        }
    }
}

} // namespace checks
