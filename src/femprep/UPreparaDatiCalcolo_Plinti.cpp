// Checks of plinths, piles, the behaviour factor and wall groups before the
// solver input is assembled.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "femprep/UPreparaDatiCalcolo_Validazione.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Poligoni.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace femprep {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using vantor::Matematica::confrS;

// Helpers in a namespace of their own: the folder builds as unity batches.
namespace plinti {
namespace {

// Plinth kind of a circular plinth: its body is the circle of diameter B.
constexpr uint8_t TipoPlintoCircolare = 13;

// The absolute value makes the result independent of the direction in which the outline runs.
// Outlines of fewer than three points count as 0, which lets the callers skip them with a simple
// test for a positive area.
double AreaAssoluta(const vantor::TVetPointS& p)
{
    return p.size() < 3 ? 0.0 : std::abs(vantor::Libreriag::GeomAree(p).Area);
}

// The 24-sided polygon (a vertex every 15 degrees) of a circle.
vantor::TVetPointS Cerchio24(double xc, double yc, double diametro)
{
    // The vertices lie on the circle, so the polygon is slightly smaller than it: with diameter
    // 200 its area is about 31058 against 31416. A column that fits the polygon therefore also
    // fits the circle.
    vantor::TVetPointS r;
    for (int i = 0; i < 24; ++i) {
        const double a = i * 15.0 * std::numbers::pi / 180.0;
        r.push_back({static_cast<float>(xc + diametro / 2 * std::cos(a)), static_cast<float>(yc + diametro / 2 * std::sin(a))});
    }
    return r;
}

// Plan point of a plinth: its fixed line moved by the eccentricities, which
// turn with the plinth.
void CentroPlinto(const nubrel::TInputMovra& m, int filo, const nubrel::TPlinto& p, double& x, double& y, double& c,
                  double& s)
{
    // The angles of the fixed line and of the plinth add up, in degrees. With a total of 90 and
    // eccentricities (10, 0) the centre moves by 10 along Y. The cosine and sine are handed back
    // so that the caller turns the corners by the same angle.
    const nubrel::TFilo f = m.FiliFissi.getFilo(filo);
    const double a = (f.Angolo + p.Rotazione) * std::numbers::pi / 180.0;
    c = std::cos(a);
    s = std::sin(a);
    x = f.X + p.EccX * c - p.EccY * s;
    y = f.Y + p.EccX * s + p.EccY * c;
}

// Whether a column stands on the plinth (fixed line, storey of the plinth).
bool PilastroSopra(const nubrel::TInputMovra& m, int filo, int piano)
{
    // A plinth of storey s carries the column of storey s + 1. The range tests stand before
    // getPilastro so that no storey above the last is asked for.
    const int su = piano + 1;
    return piano < m.DatiGenModello.StrutturaDatiGenerali.NumPiani && su <= nubrel::MaxPiani &&
           m.Pilastri.getPilastro(filo, su).Sezione > 0;
}

// Part of `contorno` outside `contenitore` larger than 2 cm² (or a failed
// Boolean operation): the column does not fit.
bool SporgeDa(const vantor::TVetPointS& contorno, const vantor::TVetPointS& contenitore)
{
    vantor::TVetPoligonoS risultato;
    std::vector<vantor::Ucombinapoligoni::TVetEtichette> etichette;
    const uint8_t esito = vantor::Ucombinapoligoni::CombinaPoligoni(
        {Poligono(contorno)}, {Poligono(contenitore)}, vantor::Ucombinapoligoni::OpDifferenza, risultato, etichette);
    // Code 1 is accepted as fitting and has to be tested before the other non-zero codes, which
    // all count as not fitting.
    if (esito == 1)
        return false;
    if (esito != 0)
        return true;
    // The difference may fall into several pieces, so their areas are summed without sign. The 2
    // cm² allowance keeps thin slivers along a shared edge from being reported.
    double area = 0;
    for (const auto& r : risultato)
        area += std::abs(vantor::Libreriag::GeomAree(r.N, r.P).Area);
    return confrS(area, 2.0, 0) > 0;
}

// Plan rectangle of a wall: its two ends widened by half its thickness.
vantor::TVetPointS RettangoloMuro(const nubrel::TMur& w)
{
    // A wall from (0, 0) to (300, 0) with thickness 20 gives (0, -10), (300, -10), (300, 10), (0,
    // 10). A wall of zero length has no normal: the offsets become 0 and the four corners
    // coincide, without a division by zero.
    const double dx = w.X2 - w.X1, dy = w.Y2 - w.Y1, l = std::hypot(dx, dy);
    const double nx = l > 0 ? -dy / l * w.Spessore / 2 : 0, ny = l > 0 ? dx / l * w.Spessore / 2 : 0;
    auto p = [](double x, double y) { return vantor::TPointS{static_cast<float>(x), static_cast<float>(y)}; };
    return {p(w.X1 - nx, w.Y1 - ny), p(w.X2 - nx, w.Y2 - ny), p(w.X2 + nx, w.Y2 + ny), p(w.X1 + nx, w.Y1 + ny)};
}

// The outline moved outwards by d.
vantor::TVetPointS Allarga(const vantor::TVetPointS& p, double d)
{
    vantor::TPointArrayS in, out;
    for (std::size_t i = 0; i < p.size(); ++i)
        in[static_cast<int>(i)] = p[i];
    // Only the first n entries of out belong to the result; with n = 0 the returned outline is
    // empty.
    int n = 0;
    vantor::Libreriag::RidimensionaPoligono(static_cast<int>(p.size()), d, in, n, out, true, 0.1);
    vantor::TVetPointS r;
    for (int i = 0; i < n; ++i)
        r.push_back(out[i]);
    return r;
}

// Orthogonal projection of (x, y) on the line through a and b.
vantor::TPointD Proietta(double x, double y, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    // The parameter is not limited to 0..1, so the point may fall beyond a or b. Projecting (50,
    // 30) on the line from (0, 0) to (100, 0) gives t = 0.5 and (50, 0). When a and b coincide the
    // result is a.
    const double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0.0;
    return {ax + t * dx, ay + t * dy};
}

// A closed polygon is convex when its turns all go one way (straight
// vertices aside).
bool Convesso(const std::vector<vantor::TPointD>& p)
{
    // Stays 0 until the first real turn, which then sets the direction that the others must share.
    // Either direction of travel is accepted, and fewer than three points count as convex.
    int segno = 0;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        const auto& c = p[(i + 2) % n];
        // Cross product of two consecutive edges: positive for a left turn, negative for a right
        // turn, near 0 for a straight or repeated vertex. The modulo closes the polygon, so the
        // turns at its last and first vertices are tested too.
        const double z = (b.X - a.X) * (c.Y - b.Y) - (b.Y - a.Y) * (c.X - b.X);
        if (std::abs(z) < 1e-6)
            continue;
        const int s = z > 0 ? 1 : -1;
        if (segno != 0 && s != segno)
            return false;
        segno = s;
    }
    return true;
}

} // namespace
} // namespace plinti


// Gives the outline of the plinth's body in plan. The list is empty when the plinth's type number
// is outside the editor's kinds, and callers must test for that before they use the type number
// themselves.
std::vector<TPoligonoPlinto> VerticiPlinto(const nubrel::TInputMovra& m, int filo, int piano)
{
    const nubrel::TPlinto p = m.Plinti.getPlinto(filo, piano);
    if (p.Tipo < 1 || p.Tipo > m.EditorTipologiePlinti.numTipi())
        return {};
    const auto& t = m.EditorTipologiePlinti.getTipo(p.Tipo);
    double x = 0, y = 0, c = 1, s = 0;
    plinti::CentroPlinto(m, filo, p, x, y, c, s);
    TPoligonoPlinto corpo;
    if (t.Tipo == plinti::TipoPlintoCircolare) {
        corpo.Punti = plinti::Cerchio24(x, y, t.B);
    } else {
        // B runs along the plinth's own x axis and L along its y axis; the corners are turned
        // about the centre and then moved to it. With B = 200, L = 100 and a turn of 90 degrees,
        // the corner (-100, -50) lands at (50, -100) from the centre.
        const double bx[4] = {-t.B / 2, t.B / 2, t.B / 2, -t.B / 2}, ly[4] = {-t.L / 2, -t.L / 2, t.L / 2, t.L / 2};
        for (int i = 0; i < 4; ++i)
            corpo.Punti.push_back({static_cast<float>(x + bx[i] * c - ly[i] * s), static_cast<float>(y + bx[i] * s + ly[i] * c)});
    }
    return {corpo};
}

vantor::TMatPointS verticiPil(const nubrel::TInputMovra& m, int filo, int piano)
{
    return adattaAlFilo(m, filo, piano);
}

bool VerificaGeometriaPlinti(const nubrel::TInputMovra& m, TVetPreparaDatiCalcoloErrori& errori)
{
    // The checks go on after a failure, so one run collects the errors of all the plinths and
    // storeys instead of stopping at the first.
    bool ok = true;
    const int numPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int s = 0; s <= numPiani; ++s)
        for (int filo = 1; filo <= m.FiliFissi.numFili(); ++filo) {
            if (!m.Plinti.esisteElemento(filo, s))
                continue;
            const auto poligoni = VerticiPlinto(m, filo, s);
            const auto p = m.Plinti.getPlinto(filo, s);
            // An empty list means an unknown type number. Skipping it here keeps getTipo below
            // from being called with a number out of range.
            if (poligoni.empty())
                continue;
            const auto& tipo = m.EditorTipologiePlinti.getTipo(p.Tipo);
            const bool circolare = tipo.Tipo == plinti::TipoPlintoCircolare;
            // The seat of the column: the largest flagged outline.
            const vantor::TVetPointS* sede = nullptr;
            if (!circolare)
                for (const auto& q : poligoni)
                    if (q.Sede && plinti::AreaAssoluta(q.Punti) > 0 &&
                        (sede == nullptr || plinti::AreaAssoluta(q.Punti) > plinti::AreaAssoluta(*sede)))
                        sede = &q.Punti;
            // What stands on the plinth. The model keeps one plinth
            // collection, so no second plinth can stand in for the column.
            vantor::TMatPointS contorni;
            // Without a column contorni stays empty, and the containment loop below has nothing to
            // refuse.
            const bool presente = plinti::PilastroSopra(m, filo, s);
            // The outlines come from storey s + 1, where the column standing on this plinth
            // belongs. A seat, when there is one, takes the place of the column's own outline.
            if (presente)
                contorni = sede != nullptr ? vantor::TMatPointS{*sede} : verticiPil(m, filo, s + 1);
            // Only a kind with Bicchiere set and no column above goes to the else branch and is an
            // error for that reason alone. Other kinds may stand without a column.
            if (presente || !tipo.Bicchiere) {
                vantor::TVetPointS contenitore;
                if (circolare) {
                    double x = 0, y = 0, c = 1, sn = 0;
                    plinti::CentroPlinto(m, filo, p, x, y, c, sn);
                    contenitore = plinti::Cerchio24(x, y, tipo.B);
                } else {
                    // The smallest outline that is not a seat limits the column, as it is the
                    // tightest. The value -1 marks that none has been found yet; areas of 0 are
                    // passed over.
                    double minima = -1;
                    for (const auto& q : poligoni) {
                        const double a = plinti::AreaAssoluta(q.Punti);
                        if (!q.Sede && a > 0 && (minima < 0 || a < minima)) {
                            minima = a;
                            contenitore = q.Punti;
                        }
                    }
                }
                // The break leaves one error per plinth even when several outlines stick out.
                // Outlines of fewer than three points are not compared.
                for (const auto& contorno : contorni)
                    if (contorno.size() >= 3 && contenitore.size() >= 3 && plinti::SporgeDa(contorno, contenitore)) {
                        AggiungiErrore(TE_GeometriaPlintiSuPilastro, errori, nullptr, static_cast<float>(filo),
                                       static_cast<float>(s));
                        ok = false;
                        break;
                    }
            } else {
                AggiungiErrore(TE_BicchPlintoSenzaPil, errori, nullptr, static_cast<float>(filo), static_cast<float>(s));
                ok = false;
            }
        }
    // A separate pass over the members of each storey. The break ends only the current storey, so
    // each storey adds one error at most, for its first member that fails.
    for (int s = 0; s <= numPiani; ++s) {
        std::vector<vantor::TPointS> pali;
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n)
            if (!m.GestioneAste.getPosPlinti(s, n, pali)) {
                AggiungiErrore(TE_GeometriaPlintiSuTrave, errori, nullptr, static_cast<float>(n), static_cast<float>(s));
                ok = false;
                break;
            }
    }
    return ok;
}

bool ControllaPlinti(const nubrel::TInputMovra& m, TVetPreparaDatiCalcoloErrori& errori)
{
    return VerificaGeometriaPlinti(m, errori);
}

TImpostazioniTipoStruttura ImpostazioniTipoStruttura(const nubrel::TInputMovra& m, int direzione)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    // Direction 0 is X, any other value Y. The same choice is repeated for tipologia, which comes
    // from the site data and not from the structure type.
    const nubrel::TTipoStrutturaQ& t = direzione == 0 ? d.Regole.TipoStrutturaX : d.Regole.TipoStrutturaY;
    TImpostazioniTipoStruttura r;
    r.pareteDissipativa = t.PareteDissipativa != 0;
    r.tipologia = (direzione == 0 ? d.Sito.DatiQX : d.Sito.DatiQY).Tipologia;
    r.secondo = t.Sistema;
    r.flag = t.Accoppiata != 0;
    r.conteggio = t.NumPareti;
    r.k = t.Regolarita;
    return r;
}

bool RichiestaPareteDissipativaOk(const nubrel::TInputMovra& m, bool secondoSlot, bool assessmentOffFlag)
{
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    // Dissipative walls are reinforced-concrete walls: load-bearing masonry
    // takes its behaviour factor from its own rules and asks for none.
    bool muri = false;
    // The search stops at the first wall whose material type is not 4, as one is enough to make
    // the check necessary.
    for (int s = 0; s <= nubrel::MaxPiani && !muri; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s) && !muri; ++n)
            muri = m.Muri.getMuro(n, s).TipoMateriale != 4;
    // Models without such walls, or with any element in Telai, pass without a look at the
    // behaviour factor.
    if (!muri || m.Telai.numElems() > 0)
        return true;
    if (TipoInterventoCalcolo(false, m) != 0 && !assessmentOffFlag)
        return true;
    // Past this point the intervention type is 0, the analysis type is not 2, both flags are false
    // and the seismic zone is not 0. In every other case the answer is true.
    if (d.Codici.TipoAnalisi == 2 || secondoSlot || assessmentOffFlag || m.DatiGenModello.zonaSismicaPerCalcolo() == 0)
        return true;
    const double qx = d.Sito.qX, qy = d.Sito.qY;
    // The factors of both directions must be accepted, each with its own settings. Codes not
    // listed here have no check and pass.
    switch (d.Codici.Normativa) {
    case vantor::TNormativa::Eurocodici:
        return VerificaFattoreStrutturaEC(ImpostazioniTipoStruttura(m, 0), qx) &&
               VerificaFattoreStrutturaEC(ImpostazioniTipoStruttura(m, 1), qy);
    case vantor::TNormativa::DM2008:
    case vantor::TNormativa::DM2018:
        return VerificaFattoreStrutturaNTC(ImpostazioniTipoStruttura(m, 0), qx) &&
               VerificaFattoreStrutturaNTC(ImpostazioniTipoStruttura(m, 1), qy);
    default:
        return true;
    }
}

bool VerificaFattoreStrutturaPareti(const nubrel::TInputMovra& m, bool secondoSlot, bool assessmentOffFlag)
{
    return RichiestaPareteDissipativaOk(m, secondoSlot, assessmentOffFlag);
}

// Returns 0 for an acceptable group, else the code of the first rule that fails. As the function
// stops there, the order of the checks decides which code is reported when several rules are
// broken. The fixed lines in fili must follow the group from one end to the other, since walls,
// directions and ends are all read in that order.
uint8_t VerificaGeometriaGruppoPareti(const nubrel::TInputMovra& m, int primo, int ultimo, const std::vector<int>& fili,
                                      bool saltaBase)
{
    const int nf = static_cast<int>(fili.size());
    // A storey outside 0..MaxPiani reads as having no wall, so the callers need no range test.
    auto muroTra = [&](int f1, int f2, int s) { return s >= 0 && s <= nubrel::MaxPiani ? m.Muri.getNumMuroFF(f1, f2, s) : 0; };
    bool esiste = false;
    for (int s = primo; s <= ultimo && !esiste; ++s)
        for (int i = 0; i < nf && !esiste; ++i)
            for (int j = i + 1; j < nf && !esiste; ++j)
                esiste = muroTra(fili[static_cast<std::size_t>(i)], fili[static_cast<std::size_t>(j)], s) > 0;
    // Also catches a list of fewer than two lines and a primo above ultimo, because neither finds
    // a wall. The code below relies on it when it takes the first and last line.
    if (!esiste)
        return 2;
    // The base of the first storey stands on restraints, plinths or
    // foundation members.
    if (!saltaBase && primo >= 1)
        for (int f : fili) {
            // Nodes are looked up by the number of the fixed line, so a line beyond the storey's
            // nodes has nothing to stand on. A single line without support refuses the whole
            // group.
            if (f > m.GestioneNodi.numElementi(primo - 1))
                return 1;
            const auto v = m.GestioneNodi.esisteValore(primo - 1, f);
            bool fondato = v[4] || v[7];
            for (const auto& pn : m.getAsteNodo(primo - 1, f)) {
                // The section number is tested against the editor's range before eFondazione is
                // asked. Numbers outside it do not count as foundation members.
                const int t = m.GestioneAste.getAsta1(pn.Piano, pn.Num).Sezione;
                fondato = fondato || (t >= 1 && t <= m.EditorTipologie.numTipologie() && m.EditorTipologie.eFondazione(t));
            }
            for (int n = 1; n <= m.SolaiPlatee.numElementi(primo - 1) && !fondato; ++n) {
                const auto p = m.SolaiPlatee.getMaglia(n, primo - 1);
                // Vertices are counted from 1. The line is supported if it is a vertex of a plate
                // whose type is 0.
                for (int k = 1; k <= p.NumVertici && !fondato; ++k)
                    fondato = p.Vertici[k] == f && m.SolaiPlatee.getTipologiaPiastra(n, primo - 1) == 0;
            }
            if (!fondato)
                return 1;
        }
    int fori = 0;
    // The first wall met sets material and direction for every storey of the group. Thickness is
    // different: it is set anew on each storey, so it may change from one storey to the next but
    // not within one.
    bool riferimento = false;
    uint8_t materiale = 0, numMateriale = 0;
    double direzione = 0;
    std::vector<vantor::TVetPointS> sotto;         // widened rectangles of the storey below
    std::vector<vantor::TPointD> cima;             // top edge of the last storey, chained
    std::vector<double> cimaZ;                     // and its levels
    nubrel::TMur muroIni{}, muroFin{};             // first and last wall of the first storey
    vantor::TPointD rifIni{}, rifFin{};            // their outer ends
    for (int s = primo; s <= ultimo; ++s) {
        bool primoDelPiano = true;
        float spessore = 0, baseMin = 0, baseMax = 0;
        std::vector<vantor::TVetPointS> questo;
        nubrel::TMur primoMuro{}, ultimoMuro{};
        for (int i = 0; i + 1 < nf;) {
            const int p = fili[static_cast<std::size_t>(i)];
            int j = i + 1, w = 0;
            for (; j < nf && w <= 0; ++j)
                w = muroTra(p, fili[static_cast<std::size_t>(j)], s);
            // No wall leads on from this line, so the chain is broken before it reaches the last
            // line.
            if (w <= 0)
                return 3;
            --j;
            const int q = fili[static_cast<std::size_t>(j)];
            const nubrel::TMur muro = m.Muri.getMuro(w, s);
            if (muro.TipoMateriale != 0 || muro.TipoMuraturaArmata > 0)
                return 7;
            // The openings add up over all storeys and not per storey: 12 on one and 9 on the next
            // make 21 and give code 6. Negative counts are taken as 0.
            fori += std::max(0, muro.NumFori);
            if (fori > 20)
                return 6;
            const auto a = m.FiliFissi.getFilo(p), b = m.FiliFissi.getFilo(q);
            // Measured between fixed lines in the order of the group, so it does not depend on the
            // end from which the wall was drawn.
            const double dir = vantor::Libreriag::RotazD(a.X, a.Y, b.X, b.Y);
            if (!riferimento) {
                riferimento = true;
                materiale = muro.TipoMateriale;
                numMateriale = muro.NumMateriale;
                direzione = dir;
            }
            if (primoDelPiano) {
                // The storey's first wall also starts the range of base levels, which the
                // following walls widen.
                spessore = muro.Spessore;
                baseMin = baseMax = std::min(muro.Z1, muro.Z2);
                baseMax = std::max(muro.Z1, muro.Z2);
                primoDelPiano = false;
            }
            if (confrS(muro.Spessore, spessore, 1) != 0)
                return 9;
            if (muro.TipoMateriale != materiale || muro.NumMateriale != numMateriale)
                return 8;
            if (!vantor::Libreriag::angoliStessaDirezione(dir, direzione, 3))
                return 10;
            if (!vantor::Libreriag::angoliUguali(dir, direzione, 3))
                return 11;
            baseMin = std::min({baseMin, muro.Z1, muro.Z2});
            baseMax = std::max({baseMax, muro.Z1, muro.Z2});
            // The storey above must stand on this one.
            const auto rett = plinti::RettangoloMuro(muro);
            if (s > primo) {
                // Counts the corners that lie in at least one widened rectangle of the storey
                // below. The break keeps a corner from counting twice where rectangles overlap, so
                // four means that all are supported, be it by different walls.
                int dentro = 0;
                for (const auto& v : rett)
                    for (const auto& r : sotto) {
                        int lato = 0;
                        if (vantor::Poligoni::In_PoligonoSEx(r, v.X, v.Y, 0.0001, 0.001, true, lato)) {
                            ++dentro;
                            break;
                        }
                    }
                if (dentro < 4)
                    return 12;
            }
            // Widening by 2 gives the next storey its tolerance: a wall as thick as the one below
            // may be 1.5 out of line, while at 3 its corners fall outside and code 12 follows.
            questo.push_back(plinti::Allarga(rett, 2));
            if (i == 0)
                primoMuro = muro;
            // The walk can end only at the last line, so this is finally the wall that reaches
            // fili.back(), just as the one at i = 0 starts from fili.front().
            ultimoMuro = muro;
            if (s == ultimo) {
                // Top edge in the direction of the group.
                const bool dritto = muro.Filo1 == p;
                vantor::TPointD a{dritto ? muro.X1 : muro.X2, dritto ? muro.Y1 : muro.Y2};
                vantor::TPointD b{dritto ? muro.X2 : muro.X1, dritto ? muro.Y2 : muro.Y1};
                const double za = (dritto ? muro.Z1 + muro.DeltaZIni : muro.Z2 + muro.DeltaZFin) + muro.Altezza;
                const double zb = (dritto ? muro.Z2 + muro.DeltaZFin : muro.Z1 + muro.DeltaZIni) + muro.Altezza;
                std::vector<vantor::TPointD> pezzo{{a.X, a.Y}, {b.X, b.Y}};
                std::vector<double> quote{za, zb};
                if (cima.empty()) {
                    cima.push_back({a.X, a.Y});
                    cima.push_back({b.X, b.Y});
                    cimaZ.push_back(za);
                    cimaZ.push_back(zb);
                } else {
                    const auto& u = cima.back();
                    // Turns the piece round when its far end is nearer to the end of the chain, so
                    // that the top edge runs on in one direction.
                    if (std::hypot(b.X - u.X, b.Y - u.Y) < std::hypot(a.X - u.X, a.Y - u.Y)) {
                        std::swap(pezzo[0], pezzo[1]);
                        std::swap(quote[0], quote[1]);
                    }
                    for (int k = 0; k < 2; ++k) {
                        const auto& w = cima.back();
                        // A point is dropped only if both place and level repeat the last one.
                        // Where two walls meet at one place with tops at 280 and 320 both points
                        // stay, and the step of 40 counts in the convexity test.
                        if (std::hypot(pezzo[k].X - w.X, pezzo[k].Y - w.Y) < 0.01 && std::abs(quote[k] - cimaZ.back()) < 0.01)
                            continue;
                        cima.push_back(pezzo[k]);
                        cimaZ.push_back(quote[k]);
                    }
                }
            }
            i = j;
        }
        // Only the lowest storey needs a level base, with 5 as the largest difference between its
        // wall ends.
        if (s == primo && baseMax - baseMin > 5)
            return 13;
        // The outer ends of the first and last wall keep their place.
        auto estremo = [&](const nubrel::TMur& w, int filo) {
            return w.Filo1 == filo ? vantor::TPointD{w.X1, w.Y1} : vantor::TPointD{w.X2, w.Y2};
        };
        const auto e1 = estremo(primoMuro, fili.front()), e2 = estremo(ultimoMuro, fili.back());
        // Set before the projections below, which use the axes of these walls on every storey, the
        // first included.
        if (s == primo) {
            muroIni = primoMuro;
            muroFin = ultimoMuro;
        }
        // Projecting on the axis of the first storey's wall leaves out sideways shifts, so only
        // movement along the wall counts. An end moved by 3 across the axis keeps its place; one
        // moved by 8 along it gives code 15.
        const auto p1 = plinti::Proietta(e1.X, e1.Y, muroIni.X1, muroIni.Y1, muroIni.X2, muroIni.Y2);
        const auto p2 = plinti::Proietta(e2.X, e2.Y, muroFin.X1, muroFin.Y1, muroFin.X2, muroFin.Y2);
        if (s == primo) {
            rifIni = p1;
            rifFin = p2;
        } else if (std::hypot(p1.X - rifIni.X, p1.Y - rifIni.Y) > 5 || std::hypot(p2.X - rifFin.X, p2.Y - rifFin.Y) > 5) {
            return 15;
        }
        // Handed on only after the whole storey is done, so that walls are compared with the
        // storey below and never with their own.
        sotto = std::move(questo);
    }
    // The top of the group seen in its own vertical plane, closed well below
    // its lowest point, must be convex.
    if (cima.size() >= 2) {
        const auto o = cima.front(), f = cima.back();
        const double lx = f.X - o.X, ly = f.Y - o.Y, l = std::hypot(lx, ly);
        std::vector<vantor::TPointD> piano;
        double zMin = cimaZ.front();
        for (std::size_t k = 0; k < cima.size(); ++k) {
            // Distance along the plan line from the first to the last top point; it is 0 for all
            // points if these two coincide.
            const double u = l > 0 ? ((cima[k].X - o.X) * lx + (cima[k].Y - o.Y) * ly) / l : 0.0;
            piano.push_back({u, cimaZ[k]});
            zMin = std::min(zMin, cimaZ[k]);
        }
        // Two lower corners 300 below the lowest point close the outline. A top at 300, 400, 300
        // then turns one way throughout and passes; one at 300, 250, 300 turns the other way at
        // its middle and gives code 14.
        piano.push_back({piano.back().X, zMin - 300});
        piano.push_back({piano.front().X, zMin - 300});
        if (!plinti::Convesso(piano))
            return 14;
    }
    for (int s = primo; s <= ultimo; ++s) {
        // Beams are looked at only below the last storey, so one on top of the group does not
        // matter. Only pairs of neighbouring lines in the list are tried.
        if (s < ultimo)
            for (int i = 0; i + 1 < nf; ++i) {
                const int t = m.Travi.getNumTraveFF(fili[static_cast<std::size_t>(i)], fili[static_cast<std::size_t>(i) + 1], s);
                if (t <= 0)
                    continue;
                // Every piece of a beam the editor split lies over the group.
                for (const int numSez : m.SezioniDellaTrave(s, t)) {
                    const vantor2::TSezione* sez = Sezione(m, numSez);
                    if (sez == nullptr)
                        continue;
                    const auto v = vantor2::VerticiSezione(*sez);
                    // The one beam accepted inside the group has a section of the generic shape
                    // without an outline. Any other shape, or a generic one with vertices, gives
                    // code 4.
                    if (FormaTipologia(sez->Forma) != TFormaTipologia::Generica || (!v.empty() && !v[0].empty()))
                        return 4;
                }
            }
        // Starts at the second line and ends before the last, so columns may stand at the two ends
        // of the group but not between them.
        for (int i = 1; i + 1 < nf; ++i)
            if (s >= 1 && m.Pilastri.getPilastro(fili[static_cast<std::size_t>(i)], s).Sezione > 0)
                return 5;
    }
    return 0;
}

uint8_t VerificaGruppoPareti(const nubrel::TInputMovra& m, int gruppo, int piano)
{
    // With a single storey and the base skipped, the codes 1, 4, 12 and 15 cannot occur, as they
    // need a base check or a second storey.
    return VerificaGeometriaGruppoPareti(m, piano, piano, m.Muri.getFiliGruppo(gruppo, piano), true);
}

} // namespace femprep
