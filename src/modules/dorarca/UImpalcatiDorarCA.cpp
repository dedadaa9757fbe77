/*
 * Turns each storey's plan graph into closed outer outlines, sums the area they enclose and writes
 * one table row per level. LivelliDatiImpalcati picks the levels and takes their outlines from
 * ZonePiano, AreaZone measures them, and TabellaDatiImpalcati formats the result for the file
 * writer. ZoneLivello is the geometric core: it splits a graph into connected parts, outlines each
 * and drops those lying inside another. The masonry functions at the end build tables that hold a
 * header and no rows.
 */
#include "modules/dorarca/UImpalcatiDorarCA.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UPianiRealiDorarCA.h"
#include "modules/dorarca/UPoligoniPianoDorarCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/U_trovapoligonoesterno.h"

namespace dorarca {

namespace {

// Root of `i` in a disjoint-set forest, where a root is its own parent. `i` must be a valid index,
// as there is no bounds check; the parents are rewritten during the search, so `p` is not const.
int Radice(std::vector<int>& p, int i)
{
    // Path halving: each visited entry is relinked to its grandparent. With parents {1, 2, 3, 3},
    // a search from 0 sets p[0] to 2, jumps to 2, then reaches root 3.
    while (p[static_cast<std::size_t>(i)] != i)
        i = p[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(p[static_cast<std::size_t>(i)])];
    return i;
}

// Whether `q` lies strictly inside the closed outline `z` (even-odd rule).
bool DentroZona(const vantor::TVetPointS& z, vantor::TPointS q)
{
    bool dentro = false;
    for (std::size_t i = 0, j = z.size() - 1; i < z.size(); j = i++) {
        const double xi = z[i].X, yi = z[i].Y, xj = z[j].X, yj = z[j].Y;
        // The two strict comparisons count a vertex shared by two edges once, and skip horizontal
        // edges and the repeated closing point, so the division never has yj equal to yi.
        if ((yi > q.Y) != (yj > q.Y) && q.X < (xj - xi) * (q.Y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

} // namespace

std::vector<vantor::TVetPointS> ZoneLivello(const TGrafoLivello& g)
{
    const int n = static_cast<int>(g.Punti.size());
    std::vector<int> p(static_cast<std::size_t>(n));
    std::iota(p.begin(), p.end(), 0);
    // Joins the ends of each edge. Edges with an index outside the points are ignored, and the
    // loops below must repeat the same filter before calling Radice.
    for (const auto& [a, b] : g.Lati)
        if (a >= 0 && a < n && b >= 0 && b < n)
            p[static_cast<std::size_t>(Radice(p, a))] = Radice(p, b);
    std::vector<vantor::TVetPointS> zone;
    std::vector<bool> fatta(static_cast<std::size_t>(n), false);
    for (const auto& l0 : g.Lati) {
        if (l0.first < 0 || l0.first >= n || l0.second < 0 || l0.second >= n)
            continue;
        const int r = Radice(p, l0.first);
        // One outline per root, in the order in which the parts first appear among the edges; a
        // point without edges yields none.
        if (fatta[static_cast<std::size_t>(r)])
            continue;
        fatta[static_cast<std::size_t>(r)] = true;
        // The outline routine walks the part that holds the lowest point:
        // each part on its own.
        vantor::U_trovapoligonoesterno::TVetLatiGrafo lati;
        for (const auto& [a, b] : g.Lati)
            if (a >= 0 && a < n && b >= 0 && b < n && Radice(p, a) == r)
                lati.push_back({a, b});
        // The edges keep their indices into the whole point list, so the returned indices can be
        // looked up there directly.
        const auto ind = vantor::U_trovapoligonoesterno::ElaboraPoligonoEsterno(g.Punti, lati, 0);
        vantor::TVetPointS z;
        for (int i : ind)
            z.push_back(g.Punti.at(static_cast<std::size_t>(i)));
        if (z.size() >= 2 && !(z.front() == z.back()))
            z.push_back(z.front());
        // A closed triangle has four points. A lone edge walked out and back has three (a, b, a)
        // and is dropped here.
        if (z.size() >= 4)
            zone.push_back(std::move(z));
    }
    // A part standing inside another's outline (a stair core in a bay, not
    // joined to its beams) is floor of that zone already: its area once.
    std::vector<vantor::TVetPointS> esterne;
    for (std::size_t i = 0; i < zone.size(); ++i) {
        bool interna = false;
        // The first point stands for the whole part, which relies on outlines not crossing each
        // other. All zones are compared, including ones that are themselves inner, so nested parts
        // leave just the outermost.
        for (std::size_t j = 0; j < zone.size() && !interna; ++j)
            interna = j != i && DentroZona(zone[j], zone[i].front());
        if (!interna)
            esterne.push_back(zone[i]);
    }
    return esterne;
}

double AreaZone(const std::vector<vantor::TVetPointS>& zone)
{
    double tot = 0;
    for (const auto& z : zone) {
        // The walk goes round a dangling edge both ways: it adds nothing.
        double a = 0;
        // Shoelace sum over consecutive points, so the outline must be closed. A 500 by 400 cm
        // rectangle gives 400000, halved to 200000 cm²; the absolute value makes the direction of
        // travel irrelevant.
        for (std::size_t i = 0; i + 1 < z.size(); ++i)
            a += double(z[i].X) * z[i + 1].Y - double(z[i + 1].X) * z[i].Y;
        tot += std::fabs(a) / 2;
    }
    return tot;
}

std::optional<vantor::TPointS> PuntoNodoLivello(const nubrel::TInputMovra& m, int piano, int nodo)
{
    // A node's plan point: its fixed line's, or its own for a free node.
    if (nodo >= 1 && nodo <= m.FiliFissi.numFili()) {
        // Node numbers up to the count of fixed lines take the line's position, whatever `piano`
        // is.
        const auto f = m.FiliFissi.getFilo(nodo);
        return vantor::TPointS{f.X, f.Y};
    }
    if (piano < 0 || piano > m.GestioneNodi.numPiani() || nodo < 1 || nodo > m.GestioneNodi.numElementi(piano))
        return std::nullopt;
    const auto n = m.GestioneNodi.getNodo(piano, nodo);
    return vantor::TPointS{n.X, n.Y};
}

std::vector<TLivelloImpalcato> LivelliDatiImpalcati(const nubrel::TInputMovra& m, const TPianiRealiDorarCA& piani,
                                                    bool conCarichi)
{
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    std::vector<TLivelloImpalcato> out;
    for (int L = 0; L <= np; ++L) {
        if (!piani.Valido(L) || !piani.ElementiVerticali(L))
            continue;
        // Tested on the graph without balconies: `conCarichi` affects the area alone, not which
        // levels are listed. A level whose members enclose nothing still gets a row, with area 0.
        if (PuntiGrafoPiano(m, L, GrafoPiantaPiano(m, L)).Punti.size() <= 1)
            continue;
        out.push_back({L, AreaZone(ZonePiano(m, L, conCarichi))});
    }
    return out;
}

std::vector<TLivelloImpalcato> LivelliDatiImpalcati(const nubrel::TInputMovra& m)
{
    return LivelliDatiImpalcati(m, ClassificaPianiReali(m));
}

std::vector<std::string> TabellaDatiImpalcati(const std::vector<TLivelloImpalcato>& livelli)
{
    std::vector<std::string> t = {"PIANO;A$1;N_EDI$1;N_EC$1;N_EA$1;N_EM$1;N_PIL$1;N_PAR$1;N_TCA$1;N_COL$1;N_TAC$1;"
                                  "N_MUR$1;R_CA$1;R_ACC$1;R_MUR$1;P_CA$1;P_BAR$1;P_ACC$1;P_MUR$1"};
    // The constants follow the header's field order after the area, so a column added or moved
    // there must be changed here too.
    for (const auto& l : livelli)
        t.push_back(FmtInt(l.Livello) + ";" + Fmt2(Cm2Am2(l.Area)) + ";1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0");
    return t;
}

void ScriviTabellaDatiImpalcati(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                                const std::filesystem::path& cartella, std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaDatiImpalcati(LivelliDatiImpalcati(modello, piani)), cartella / "F2_IND_DET", log);
}

} // namespace dorarca

namespace dorarca {

std::vector<std::string> TabellaMuratureDeformabilita() { return {"PARETE;ALFA;PS;MASCHI;N|Y"}; }
std::vector<std::string> TabellaMuratureFasce() { return {"ID;MAS1;MAS2;MAT;RM;B;H"}; }
std::vector<std::string> TabellaMuratureMaschi() { return {"ID;PAR;LIV;MAT;RM;XG;L;B;H;NED;VED;VRD"}; }

void ScriviTabellaMuratureDeformabilita(const std::filesystem::path& cartella, std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaMuratureDeformabilita(), cartella / "F2_MUR_DEF", log);
}

void ScriviTabellaMuratureFasce(const std::filesystem::path& cartella, std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaMuratureFasce(), cartella / "F2_MUR_FAS", log);
}

void ScriviTabellaMuratureMaschi(const std::filesystem::path& cartella, std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaMuratureMaschi(), cartella / "F2_MUR_MAS", log);
}

} // namespace dorarca
