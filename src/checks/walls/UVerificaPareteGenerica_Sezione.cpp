// Walls meeting at their ends checked as one section.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "checks/sections/USezioniPressoflessione.h"
#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteGenerica.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// Turns a bar diameter in millimetres into an area in square centimetres: dividing by 20 halves
// the diameter and changes the unit at once. A 16 mm bar gives pi * 0.8 * 0.8 = 2.01 cm².
double AreaBarraGruppo(int d) { return std::numbers::pi * (d / 20.0) * (d / 20.0); }

bool PositivoFinitoGruppo(double v) { return std::isfinite(v) && v > 0; }

// Where walls meet: an end within 1 cm of another wall's end.
bool StessoPuntoGruppo(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1) <= 1.0; }

// How far wall i runs past (positive) or stops short of (negative) its
// end (xe, ye): the first wall at a meeting runs on by half its own
// thickness, the others stop at its face.
double EstensioneGruppo(const std::vector<TPareteGruppoSezione>& w, std::size_t i, double xe, double ye)
{
    // Wall j is the lowest-numbered other wall with an end at this point, and its order against i
    // decides which wall runs through. The order of the vector therefore shapes the section:
    // swapping two walls at a corner moves the corner's concrete from one rectangle to the other.
    for (std::size_t j = 0; j < w.size(); ++j) {
        if (j == i)
            continue;
        const bool incontra =
            StessoPuntoGruppo(xe, ye, w[j].X1, w[j].Y1) || StessoPuntoGruppo(xe, ye, w[j].X2, w[j].Y2);
        if (!incontra)
            continue;
        // The first wall of the meeting decides.
        std::size_t primo = std::min(i, j);
        for (std::size_t k = 0; k < primo; ++k)
            if (StessoPuntoGruppo(xe, ye, w[k].X1, w[k].Y1) || StessoPuntoGruppo(xe, ye, w[k].X2, w[k].Y2))
                primo = k;
        // At a square corner with wall 0 of 30 cm and wall 1 of 20 cm, wall 0 gets +15 and wall 1
        // gets -15: the rectangles touch at the face of wall 0 and no concrete is counted twice.
        return primo == i ? w[i].t / 2 : -w[primo].t / 2;
    }
    return 0.0;
}

// The cut along a wall's row: axis 1 along the wall, axis 3 up at the top
// row and down at the bottom one (`verso`), so that the positive side is
// the part beyond the row and the wall's elements meet the plane with a
// whole side.
corlin::TForzeSezione TaglioRigaParete(corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& in,
                                       const std::vector<int32_t>& riga, int gruppo, int condizione,
                                       corlin::TTipoVerifica tipo, double verso)
{
    const auto& a = in.Nodi.at(static_cast<std::size_t>(riga.front()));
    const auto& b = in.Nodi.at(static_cast<std::size_t>(riga.back()));
    const double l = std::hypot(b.X - a.X, b.Y - a.Y);
    corlin::TPoint3DS p1{static_cast<float>(a.X), static_cast<float>(a.Y), static_cast<float>(a.Z)};
    // Takes the Z of the first node too, so the plane stays horizontal even if the row is not
    // quite level.
    corlin::TPoint3DS p2{static_cast<float>(b.X), static_cast<float>(b.Y), static_cast<float>(a.Z)};
    // Since axis 3 is axis 1 x (p3 - p1), a third point on the left of the row turns the normal up
    // and one on the right turns it down. For a row along +x and verso +1 the offset is (0, +100)
    // and the normal points to +z. The division needs a row of non-zero length.
    corlin::TPoint3DS p3{static_cast<float>(a.X - 100 * verso * (b.Y - a.Y) / l),
                         static_cast<float>(a.Y + 100 * verso * (b.X - a.X) / l), static_cast<float>(a.Z)};
    corlin::TOpzioniSelezione_SC sel;
    sel.Modo = 2;
    sel.Elementi = {gruppo};
    sel.Elementi2 = {-1};
    corlin::TForzeSezione tutto{}, piastre{};
    calcolo.getSectCutForce(p1, p2, p3, sel, condizione, tipo, tutto, piastre);
    return piastre;
}

// One cut per wall gives its own shear and axial force, then one cut through the elements of all
// the walls together gives N, Mx and My. The group values cannot be summed from the wall cuts:
// modal magnitudes have lost their signs, so a tension in one wall would add to a compression in
// another instead of cancelling it.
TSollSezioneGruppoPareti TaglioSpettraleGruppo(corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& in,
                                               const corlin::TNodiEstremiMuro& nodi, const std::vector<int>& gruppi,
                                               int condizione, corlin::TTipoVerifica tipo, bool sommita)
{
    TSollSezioneGruppoPareti s;
    double z = 0, x0 = 0, y0 = 0;
    corlin::TOpzioniSelezione_SC sel;
    sel.Modo = 2;
    sel.Elementi2 = {-1};
    for (int g : gruppi) {
        const auto& riga =
            sommita ? nodi[static_cast<std::size_t>(g)].NodiSopra : nodi[static_cast<std::size_t>(g)].NodiSotto;
        const auto& a = in.Nodi.at(static_cast<std::size_t>(riga.front()));
        // The last wall's row leaves its coordinates here and they place the common plane, so the
        // rows of the group are taken to lie at one level.
        z = a.Z;
        x0 = a.X;
        y0 = a.Y;
        const auto f = TaglioRigaParete(calcolo, in, riga, g, condizione, tipo, sommita ? 1.0 : -1.0);
        s.V.push_back(std::fabs(f[1]));
        s.NParete.push_back(std::fabs(f[3]));
        sel.Elementi.push_back(g);
    }
    // The horizontal plane of the row: axis 1 along x, axis 3 up at the top
    // and down at the base, axis 2 along y (either way).
    const float v = sommita ? 1.0f : -1.0f;
    const corlin::TPoint3DS p1{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(z)};
    const corlin::TPoint3DS p2{static_cast<float>(x0 + 100), static_cast<float>(y0), static_cast<float>(z)};
    const corlin::TPoint3DS p3{static_cast<float>(x0), static_cast<float>(y0 + 100 * v), static_cast<float>(z)};
    corlin::TForzeSezione tutto{}, piastre{};
    calcolo.getSectCutForce(p1, p2, p3, sel, condizione, tipo, tutto, piastre);
    // At the base axis 2 runs along -y, which changes signs but not magnitudes, so the absolute
    // values serve both rows.
    s.N = std::fabs(piastre[3]);
    s.Mx = std::fabs(piastre[4]);
    s.My = std::fabs(piastre[5]);
    return s;
}

} // namespace

// Builds one rectangle per wall, lengthened or shortened where walls meet, with a row of vertical
// bars near each face. A geometry error returns an empty section with its code; a group without
// bars returns its concrete outlines together with CodGruppoSenzaBarre.
quarnet::TSezioneNew SezioneGruppoPareti(const TDatiSezioneGruppoPareti& d, uint8_t& codice)
{
    codice = 0;
    quarnet::TSezioneNew sez;
    if (d.Pareti.empty()) {
        codice = CodGruppoGeometria;
        return sez;
    }
    // All walls are tested before the first rectangle is made, because the extension of one wall
    // reads the ends and the thickness of the others.
    for (const auto& w : d.Pareti) {
        const double l = std::hypot(w.X2 - w.X1, w.Y2 - w.Y1);
        if (!PositivoFinitoGruppo(l) || !PositivoFinitoGruppo(w.t) || !std::isfinite(w.X1) || !std::isfinite(w.Y1)) {
            codice = CodGruppoGeometria;
            return {};
        }
    }
    for (std::size_t i = 0; i < d.Pareti.size(); ++i) {
        const auto& w = d.Pareti[i];
        const double l = std::hypot(w.X2 - w.X1, w.Y2 - w.Y1);
        const double ex = (w.X2 - w.X1) / l, ey = (w.Y2 - w.Y1) / l;
        const double nx = -ey, ny = ex;
        // The rectangle runs from a to b along the axis, measured from the first end. A wall 300
        // long that runs on by 15 at its first end and stops 10 short at the second has a = -15
        // and b = 290.
        const double a = -EstensioneGruppo(d.Pareti, i, w.X1, w.Y1);
        const double b = l + EstensioneGruppo(d.Pareti, i, w.X2, w.Y2);
        // Shortening at both ends can use up a short wall: 30 cm between two walls of 30 cm loses
        // 15 + 15 and nothing is left.
        if (!(b - a > 0)) {
            codice = CodGruppoGeometria;
            return {};
        }
        auto punto = [&](double s, double q) {
            return vantor::TPointS{static_cast<float>(w.X1 + s * ex + q * nx), static_cast<float>(w.Y1 + s * ey + q * ny)};
        };
        quarnet::TPoligonoSezione p;
        p.Vertici = {punto(a, -w.t / 2), punto(b, -w.t / 2), punto(b, w.t / 2), punto(a, w.t / 2)};
        sez.Poligoni.push_back(p);
        // A wall without vertical bars still gives its concrete to the section.
        if (w.FiVerticali == 0 || !(w.PassoVerticali > 0))
            continue;
        const double c = AffondamentoVerticaliPareteCA(d.Copriferro, w.FiOrizzontali, w.FiVerticali);
        // The depth c is taken off both ends and both faces, so u is the length over which the bar
        // centres are spread. A wall too thin or too short for it keeps its concrete but gets no
        // bars.
        const double u = b - a - 2 * c;
        if (!(w.t / 2 - c > 0) || !(u >= 0))
            continue;
        // The pitch is an upper bound. With u = 190 and a pitch of 20, ceil(9.5) + 1 = 11 bars
        // stand 19 apart; u = 180 gives 10 bars exactly 20 apart, the 1e-9 keeping rounding from
        // adding one more. The minimum of two keeps the division by n - 1 valid.
        const int n = std::max(2, static_cast<int>(std::ceil(u / w.PassoVerticali - 1e-9)) + 1);
        for (int k = 0; k < n; ++k)
            for (double q : {-(w.t / 2 - c), w.t / 2 - c}) {
                const auto pt = punto(a + c + u * k / (n - 1), q);
                quarnet::TFerroSezione f;
                f.X = pt.X;
                f.Y = pt.Y;
                f.DiamNom = w.FiVerticali;
                f.Diam = static_cast<float>(w.FiVerticali);
                sez.Ferri.push_back(f);
            }
    }
    if (sez.Ferri.empty())
        codice = CodGruppoSenzaBarre;
    return sez;
}

// Checks one set of forces: biaxial bending of the whole section, then shear wall by wall. A
// non-zero CodDati means the check could not be made, while CodFlessione and CodTaglio mean it was
// made and failed, so CodDati has to be read first.
TRisultatoSezioneGruppoPareti VerificaSezioneGruppoPareti(const TDatiSezioneGruppoPareti& d,
                                                          const TSollSezioneGruppoPareti& s)
{
    TRisultatoSezioneGruppoPareti r;
    uint8_t cod = 0;
    const auto sez = SezioneGruppoPareti(d, cod);
    if (cod != 0) {
        r.CodDati = cod;
        return r;
    }
    for (double v : {d.fcd, d.fck, d.fyd, d.Es})
        if (!PositivoFinitoGruppo(v)) {
            r.CodDati = CodPareteCAMaterialeNullo;
            return r;
        }
    bool finite = std::isfinite(s.N) && std::isfinite(s.Mx) && std::isfinite(s.My);
    for (double v : s.V)
        finite = finite && std::isfinite(v);
    for (double v : s.NParete)
        finite = finite && std::isfinite(v);
    // NaN compares false with everything, so a bad force could look like a pass further on; it is
    // stopped here with its own code.
    if (!finite) {
        r.CodDati = CodPareteCASollecitazioni;
        return r;
    }
    quarnet::baricentro(sez, r.xG, r.yG);
    for (const auto& p : sez.Poligoni) {
        double A = 0;
        for (std::size_t k = 0; k < p.Vertici.size(); ++k) {
            const auto& a = p.Vertici[k];
            const auto& b = p.Vertici[(k + 1) % p.Vertici.size()];
            A += 0.5 * (static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y);
        }
        // The shoelace sum has the sign of the winding, which fabs removes. A wall of 30 x 300
        // adds 9000.
        r.Area += std::fabs(A);
    }
    for (const auto& f : sez.Ferri)
        r.AreaBarre += AreaBarraGruppo(f.DiamNom);

    quarnet::TMaterialiSLU m;
    m.fcd = d.fcd;
    m.eps_c2 = d.EpsC2;
    m.eps_cu = d.EpsCu;
    m.fyd = d.fyd;
    m.Es = d.Es;
    m.eps_ud = d.EpsUd;
    m.k = 1;
    quarnet::TRisultatoDeviata rd;
    // Both engines fill the same rd, so the code below need not tell them apart.
    if (d.LimiteElastico)
        VerSez_FCDev_VEL(s.N, s.Mx, s.My, m, sez, rd);
    else
        quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(s.N, s.Mx, s.My, m, sez, rd);
    // An engine failure becomes a data code, which keeps its coefficient out of the comparison
    // between force sets in VerificaGruppoPareti.
    if (rd.Esito != quarnet::EsitoSezioneOk || !std::isfinite(rd.CoeffSic)) {
        r.CodDati = CodGruppoGeometria;
        return r;
    }
    r.NRd = rd.NRd;
    r.MRx = rd.MRx;
    r.MRy = rd.MRy;
    r.CoeffFlessione = rd.CoeffSic;
    if (!rd.Verificata)
        r.CodFlessione = CodPareteCAFlessione;

    // Each wall a web of its own: the strut and the horizontal bars
    // (NTC 2018 (4.1.28)-(4.1.29) with the wall's lever arm 0.9 d) in the
    // horizontal bars' own steel, the web's own axial force in the strut's
    // alpha_c.
    for (std::size_t i = 0; i < d.Pareti.size(); ++i) {
        const auto& w = d.Pareti[i];
        TTaglioAnimaGruppo a;
        // Walls and forces are matched by position, s.V[i] belonging to d.Pareti[i]; an entry that
        // is not there counts as no shear.
        const double V = i < s.V.size() ? std::fabs(s.V[i]) : 0.0;
        a.VEd = V;
        if (V == 0) {
            // The large coefficient lets a loaded set replace this one when the least is sought.
            // The entry is still added, so that the indices of Anime keep matching the walls.
            a.Coeff = 100000;
            r.Anime.push_back(a);
            continue;
        }
        const double lw = std::hypot(w.X2 - w.X1, w.Y2 - w.Y1);
        TDatiTaglioParete td;
        td.Classe = 'B';
        td.ZonaSismica = false;
        td.V = V;
        td.Eps = 1;
        td.N = i < s.NParete.size() ? s.NParete[i] : 0.0;
        td.lw = lw;
        td.bw = w.t;
        // At least half the length, so the depth stays positive for a very short wall: with bars 5
        // deep, lw = 200 gives 195 and lw = 8 gives max(3, 4) = 4.
        td.d = std::max(lw - AffondamentoVerticaliPareteCA(d.Copriferro, w.FiOrizzontali, w.FiVerticali), 0.5 * lw);
        td.fck = d.fck;
        td.fcd = d.fcd;
        td.fydV = d.fyd;
        td.fydH = d.FydOrizzontali();
        // One bar on each face, hence twice the area: 8 mm bars give 2 * 0.503 = 1.005 cm² per
        // pitch.
        td.Ash = 2 * AreaBarraGruppo(w.FiOrizzontali);
        // Without a pitch, 1e30 spreads the steel so thin that it counts for practically nothing,
        // and no division by zero can follow.
        td.sh = w.PassoOrizzontali > 0 ? w.PassoOrizzontali : 1e30;
        td.CotMin = d.CotMin;
        td.CotMax = d.CotMax;
        TRisultatoTaglioParete rt;
        VerificaTaglioPareteNtc(td, rt);
        a.VRd = rt.VRd;
        a.VRdMax = rt.VRdMax;
        a.VRds = rt.VRds;
        a.CotTeta = rt.CotTeta;
        // A coefficient that is not finite becomes 0, the worst value, so that it governs instead
        // of getting lost in a comparison.
        a.Coeff = std::isfinite(rt.CoeffSic) ? rt.CoeffSic : 0.0;
        for (uint8_t c : {rt.CodiceAnima, rt.CodiceAcciaio, rt.CodiceScorrimento, rt.CodiceGenerale})
            if (c != 0 && a.Codice == 0)
                a.Codice = c;
        // A wall with shear but no horizontal bars is marked even if the shear routine raised no
        // code; a code already found is kept.
        if (w.FiOrizzontali == 0 || !(w.PassoOrizzontali > 0))
            a.Codice = a.Codice != 0 ? a.Codice : CodTaglioArmatura;
        if (a.Codice != 0 && r.CodTaglio == 0)
            r.CodTaglio = a.Codice;
        r.Anime.push_back(a);
    }
    return r;
}

// Gathers the forces of the walls at one row into a resultant about (xG, yG). Border forces are
// turned from each wall's own axes into the global ones, moved to that point and added; V and
// NParete stay per wall, in the order of gruppi.
TSollSezioneGruppoPareti ForzeBaseGruppoPareti(corlin::TDatiCalcoloSEF& calcolo, const std::vector<int>& gruppi,
                                               int condizione, corlin::TTipoVerifica tipo, double xG, double yG,
                                               bool sommita)
{
    const corlin::TSefInput* in = calcolo.GetPSefInput();
    if (!in)
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    corlin::TNodiEstremiMuro nodi;
    calcolo.GetNodiBordoPiastre(nodi);
    TSollSezioneGruppoPareti s;
    // If a condition proves spectral, the cut through the whole group replaces these partial sums
    // and they are dropped.
    double F[3] = {0, 0, 0}, M[3] = {0, 0, 0};
    for (int g : gruppi) {
        if (g < 1 || g > in->NumPiastre)
            vantor::LanciaRangeError(g, 1, in->NumPiastre);
        // Rows the results lack would give the wall zero forces.
        if (!calcolo.BordoPiastraPresente(g))
            throw vantor::EMovra("Nodi di bordo della piastra " + std::to_string(g) +
                                 " non presenti nei risultati del calcolo: ripetere il calcolo della struttura");
        const auto& riga = sommita ? nodi[static_cast<std::size_t>(g)].NodiSopra : nodi[static_cast<std::size_t>(g)].NodiSotto;
        if (riga.size() < 2)
            vantor::LanciaRangeError(static_cast<long long>(riga.size()), 2, 2);
        const auto& a = in->Nodi.at(static_cast<std::size_t>(riga.front()));
        const auto& b = in->Nodi.at(static_cast<std::size_t>(riga.back()));
        const double l = std::hypot(b.X - a.X, b.Y - a.Y);
        if (!(l > 0))
            vantor::LanciaRangeError(0, 1, 1);
        // Axes of the border: 1 along it, 3 up, 2 = 3 x 1.
        const double e1[3] = {(b.X - a.X) / l, (b.Y - a.Y) / l, 0};
        const double e2[3] = {-e1[1], e1[0], 0};
        const double e3[3] = {0, 0, 1};
        corlin::TForzeSezione f{};
        try {
            const auto fb = calcolo.getDiagBordoPiastra({g}, 0, condizione, tipo);
            f = sommita ? fb.Sopra : fb.Sotto;
        } catch (const vantor::ERangeError&) {
            // A range error points to a wrong number and must not be taken for a spectral
            // condition, so it goes on before the wider handler below can see it.
            throw;
        } catch (const vantor::EMovra&) {
            // A spectral condition (its modes carry no loads): the whole
            // group cut along the row, each resultant combined over the
            // modes as a magnitude, about the centre of the cut; each
            // wall's own shear and axial force from its own cut.
            return TaglioSpettraleGruppo(calcolo, *in, nodi, gruppi, condizione, tipo, sommita);
        }
        double fg[3], mg[3];
        for (int k = 0; k < 3; ++k) {
            fg[k] = f[1] * e1[k] + f[2] * e2[k] + f[3] * e3[k];
            mg[k] = f[4] * e1[k] + f[5] * e2[k] + f[6] * e3[k];
        }
        const double r[3] = {0.5 * (a.X + b.X) - xG, 0.5 * (a.Y + b.Y) - yG, 0};
        const double rxf[3] = {r[1] * fg[2] - r[2] * fg[1], r[2] * fg[0] - r[0] * fg[2], r[0] * fg[1] - r[1] * fg[0]};
        for (int k = 0; k < 3; ++k) {
            F[k] += fg[k];
            M[k] += mg[k] + rxf[k];
        }
        s.V.push_back(f[1]);
        s.NParete.push_back(-f[3]);
    }
    // What the wall passes down at its base: its axial force negative in
    // compression; the section engine's moments from the same stresses.
    s.N = -F[2];
    s.Mx = M[0];
    // A wall at r = (0, 100) with f[3] = -50, a compression, adds 100 * -50 = -5000 to M[0]; at r
    // = (100, 0) it adds +5000 to M[1]. Turning the sign here makes both moments -5000, while N
    // comes out as +50: compression is positive in N and NParete.
    s.My = -M[1];
    return s;
}

// The envelope routine works on a flat list of values per load condition, so the forces are packed
// into one vector and unpacked by the same positions. For two walls, 0 to 2 are N, Mx and My, 3
// and 4 the shears, 5 and 6 the walls' axial forces.
std::vector<TSollSezioneGruppoPareti> SollecitazioniSezioneGruppoPareti(corlin::TDatiCalcoloSEF& calcolo,
                                                                        corlin::TPreparaDatiInviluppo& inviluppi,
                                                                        const std::vector<int>& gruppi,
                                                                        corlin::TTipoVerifica tipo, double xG,
                                                                        double yG, bool sommita)
{
    const std::size_t np = gruppi.size();
    const std::size_t n = 3 + 2 * np;
    // Forces by load condition, so that one used in several combinations is worked out once.
    std::map<int, std::vector<double>> letti;
    auto valori = [&](int c) -> std::vector<double> {
        auto it = letti.find(c);
        if (it != letti.end())
            return it->second;
        const auto s = ForzeBaseGruppoPareti(calcolo, gruppi, c, tipo, xG, yG, sommita);
        std::vector<double> v = {s.N, s.Mx, s.My};
        v.insert(v.end(), s.V.begin(), s.V.end());
        v.insert(v.end(), s.NParete.begin(), s.NParete.end());
        letti.emplace(c, v);
        return v;
    };
    std::vector<TSollSezioneGruppoPareti> r;
    const int nc = std::max(0, inviluppi.getDatiInviluppi(tipo));
    std::vector<double> mn, mx;
    for (int i = 1; i <= nc; ++i) {
        corlin::TDatiInviluppo def;
        inviluppi.getDatiInviluppoCombSingola(tipo, i, def);
        inviluppi.InviluppoValoriUtente(def, corlin::IE_StrutturaCA, n, valori, mn, mx);
        if (mn.size() < n || mx.size() < n)
            continue;
        const bool unico = mn[0] == mx[0] && mn[1] == mx[1] && mn[2] == mx[2];
        // Unless the bounds coincide, the eight corners of the box N, Mx, My are tried, the bits
        // of k choosing the bound: k = 5, binary 101, takes the greatest N, the least Mx and the
        // greatest My.
        for (int k = 0; k < (unico ? 1 : 8); ++k) {
            TSollSezioneGruppoPareti s;
            s.N = (k & 1) ? mx[0] : mn[0];
            s.Mx = (k & 2) ? mx[1] : mn[1];
            s.My = (k & 4) ? mx[2] : mn[2];
            for (std::size_t j = 0; j < np; ++j) {
                // Every corner gets the wall's greatest shear together with its least axial force,
                // that is the least compression, even if the two come from different load
                // conditions.
                s.V.push_back(std::max(std::fabs(mn[3 + j]), std::fabs(mx[3 + j])));
                s.NParete.push_back(std::min(mn[3 + np + j], mx[3 + np + j]));
            }
            r.push_back(std::move(s));
        }
    }
    return r;
}

// The result is put together from different force sets: bending comes from the set with the least
// coefficient, and each wall's shear from the set worst for that wall. The shear entries need not
// belong to the bending forces beside them.
TRisultatoSezioneGruppoPareti VerificaGruppoPareti(const TDatiSezioneGruppoPareti& d,
                                                   const std::vector<TSollSezioneGruppoPareti>& sollecitazioni)
{
    TRisultatoSezioneGruppoPareti gov;
    bool primo = true;
    uint8_t codTaglio = 0;
    std::vector<TTaglioAnimaGruppo> anime;
    for (const auto& s : sollecitazioni) {
        const auto r = VerificaSezioneGruppoPareti(d, s);
        // A set that cannot be evaluated ends the whole check, since a governing value found
        // without it would prove nothing.
        if (r.CodDati != 0)
            return r;
        if (primo || r.CoeffFlessione < gov.CoeffFlessione)
            gov = r;
        if (codTaglio == 0)
            codTaglio = r.CodTaglio;
        for (std::size_t j = 0; j < r.Anime.size(); ++j) {
            if (j >= anime.size())
                anime.push_back(r.Anime[j]);
            else if (r.Anime[j].Coeff < anime[j].Coeff)
                anime[j] = r.Anime[j];
        }
        primo = false;
    }
    if (primo) {
        // No force set: nothing checked, never passed.
        gov.CodDati = CodLastraSenzaRisultati;
        return gov;
    }
    // Until here gov holds the shear results of the set that governs bending; those collected over
    // all sets take their place.
    gov.Anime = anime;
    gov.CodTaglio = codTaglio;
    return gov;
}

} // namespace checks
