#include "femprep/UPreparaDatiCalcolo_PuntoniTamp.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "checkdata/preparation/UMuraturaTamponamento.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Libreriag.h"

namespace femprep {

namespace {
// Two reals alike at two decimals.
bool Uguali2(double a, double b) { return std::round(a * 100) == std::round(b * 100); }
bool Minore2(double a, double b) { return std::round(a * 100) < std::round(b * 100); }
} // namespace

double CoefficienteRiduzioneAperture(double x)
{
    const double a = 1 - x;
    return 0.6 * a * a - 1.6 * a + 1;
}

void LarghezzaPuntoneEquivalente(const corlin::TSefNodo& a, const corlin::TSefNodo& b, double Em, double t, double Ec,
                                 double Ic, double& w, double& theta)
{
    const double d = std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
    const double hd = std::fabs(a.Z - b.Z);
    w = theta = 0;
    if (Uguali2(hd, 0) || !(d > 0) || !(Ec * Ic > 0))
        return;
    theta = std::asin(std::min(1.0, hd / d));
    const double lambda = std::pow(Em * t * std::sin(2 * theta) / (4 * Ec * Ic * hd), 0.25);
    w = lambda > 0 ? 0.175 * std::pow(lambda * hd, -0.4) * d : 0.0;
}

double DriftUltimoPerRapportoLH(double r, double d2, double d1, double d05)
{
    if (!Minore2(0.5, r))
        return d05;
    if (!Minore2(1.0, r))
        return d05 + (d1 - d05) * (r - 0.5) / 0.5;
    if (!Minore2(2.0, r))
        return d1 + (d2 - d1) * (r - 1.0);
    return d2;
}

double ResistenzaTelaio(double A1, double f1, double A2, double f2)
{
    return 0.9 * 1.25 * 0.5 * 0.5 * (A1 * f1 + A2 * f2);
}

TDiagResTamp DiagrammaResistenzaPuntone(double theta, double d, double w, double t, double R1, double Em, double fk,
                                        double v, double L, double h, double Vfre)
{
    TDiagResTamp r;
    const double Rs = L * t * v * R1 / std::cos(theta);
    const double Rc = w * R1 * t * fk / 2;
    r.Res = std::min(Rs, Rc);
    const double k = Em * w * R1 * t / d;
    r.d1 = k > 0 ? r.Res / k : 0.0;
    const double beta = Rs > 0 ? Vfre / Rs : 0.0;
    if (Minore2(beta, 0.3)) {
        r.du = r.d1;
    } else {
        const double rr = h > 0 ? L / h : 0.0;
        double D = 0;
        if (Minore2(beta, 0.7))
            D = DriftUltimoPerRapportoLH(rr, 0.3, 0.4, 0.5);
        else if (Minore2(beta, 1.3))
            D = DriftUltimoPerRapportoLH(rr, 0.6, 0.8, 1.0);
        else
            D = DriftUltimoPerRapportoLH(rr, 0.9, 1.2, 1.5);
        r.du = h * D / 100;
    }
    if (!Minore2(r.d1, r.du))
        r.du = r.d1;
    return r;
}

void RuotaMomentiInerzia(double Ix, double Iy, double Ixy, double alfa, double& Iu, double& Iv, double& Iuv)
{
    const double m = (Ix + Iy) / 2, q = (Ix - Iy) / 2;
    Iu = m + q * std::cos(2 * alfa) - Ixy * std::sin(2 * alfa);
    Iv = m - q * std::cos(2 * alfa) + Ixy * std::sin(2 * alfa);
    Iuv = q * std::sin(2 * alfa) + Ixy * std::cos(2 * alfa);
}

int AggiungiPuntone(corlin::TSefInput& s, corlin::TPlot3DDatiGr& plot, int i, int j, double Em, double Gm, double R1,
                    double t, double w, int& sezione)
{
    const auto& ni = vantor::At(s.Nodi, i);
    const auto& nj = vantor::At(s.Nodi, j);
    corlin::TSefSezione sz;
    sz.E = Em;
    sz.G = Gm;
    const double b = R1 * w;
    sz.Geo = {b * t, 0, b * b * b * t / 12, b * t * t * t / 12, b * b * t / 3, 0, 0};
    s.Sezioni.push_back(sz);
    sezione = s.NumSezioni = static_cast<int32_t>(s.Sezioni.size()) - 1;

    corlin::TSefAsta a;
    a.Tipo = 1;
    a.NodoI = i;
    a.NodoJ = j;
    a.Sezione = sezione;
    a.Suddivisioni = 1;
    a.J1 = t * w * w * w / 12;
    a.J2 = w * t * t * t / 12;
    // Pinned at both ends: axial, shears and torsion held, bending free.
    a.VincInt.V = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    a.VincIntFattori = true;
    corlin::SetLengthZero(a.CarichiGlobali, s);
    corlin::SetLengthZero(a.CarichiLocali, s);
    s.Aste.push_back(std::move(a));
    const int k = s.NumAste = static_cast<int32_t>(s.Aste.size()) - 1;
    if (plot.Aste.size() < static_cast<std::size_t>(k) + 1)
        plot.Aste.resize(static_cast<std::size_t>(k) + 1);
    auto& pl = plot.Aste[static_cast<std::size_t>(k)];
    pl.V[0] = std::max(ni.Piano, nj.Piano);
    pl.V[1] = 0;
    pl.V[2] = 1;
    return k;
}

} // namespace femprep

// ---------------------------------------------------------------------------
// The struts of the model's infills.

namespace femprep {

namespace {

constexpr double PiGreco = 3.14159265358979323846;

void GeomAree(const vantor::TVetPointS& p, double& A, double& Ix, double& Iy, double& Ixy)
{
    const vantor::Libreriag::TGeomArea g = vantor::Libreriag::GeomAree(p);
    A = g.Area;
    Ix = g.Ix;
    Iy = g.Iy;
    Ixy = g.Ixy;
}

// Direction angle (degrees, 0 to 360) of the plan segment from a to b.
double Rotaz(double ax, double ay, double bx, double by)
{
    double g = std::atan2(by - ay, bx - ax) * 180 / PiGreco;
    return g < 0 ? g + 360 : g;
}

int IndiceNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& s, int piano, int nodo)
{
    if (piano < 0 || piano > nubrel::MaxPiani || nodo < 1 || nodo > m.GestioneNodi.numElementi(piano))
        return 0;
    nubrel::TTipoIndiceSef tipo;
    const int k = m.GestioneNodi.getIndiceSEF(piano, nodo, tipo);
    return tipo == nubrel::TTipoIndiceSef::Nodo && k >= 1 && k <= s.NumNodi ? k : 0;
}

// The border node of a wall shell on fixed line f: the first of the list
// when f is the wall's start, else the last.
int NodoBordoParete(const nubrel::TMur& w, const std::vector<int32_t>& lista, int f)
{
    if (lista.empty())
        return 0;
    return w.Filo1 == f ? lista.front() : lista.back();
}

// A wall from fixed line f to any other on storey p with a column of some
// height on either of its fixed lines: its number, 0 when none.
int MuroDelLato(const nubrel::TInputMovra& m, int f, int p)
{
    for (int n = 1; n <= m.Muri.numElementi(p); ++n) {
        const auto w = m.Muri.getMuro(n, p);
        if (w.Filo1 != f && w.Filo2 != f)
            continue;
        const int q = w.Filo1 == f ? w.Filo2 : w.Filo1;
        if (m.Pilastri.getPilastro(f, p).Altezza != 0 || m.Pilastri.getPilastro(q, p).Altezza != 0)
            return n;
    }
    return 0;
}

bool LatoTelaio(const nubrel::TInputMovra& m, const corlin::TNodiEstremiMuro* bordo, const corlin::TSefInput& s,
                bool ModelloLineare, int f, int piano, int pianoTesta, bool traveDiretta, TLatoTamponamento& lato)
{
    lato = {};
    const int ultimo = m.numPianiUsati();
    for (int p = piano + 1; p <= ultimo; ++p) {
        const nubrel::TPilastro c = m.Pilastri.getPilastro(f, p);
        if (c.Altezza == 0)
            continue;
        if (c.Sezione <= 0)
            break;
        // Column elements run from the top down: the struts start at the
        // top of the highest element met and at the foot of the lowest.
        const int sopra = pianoTesta > p && traveDiretta ? pianoTesta : p;
        lato.tipo = 1;
        lato.sezione = c.Sezione;
        lato.nodoSopra = IndiceNodo(m, s, sopra, f);
        lato.nodoSotto = IndiceNodo(m, s, p - 1, f);
        return lato.nodoSopra > 0 && lato.nodoSotto > 0;
    }
    if (!ModelloLineare || !bordo)
        return false;
    int pInf = 0, nInf = 0, pSup = 0, nSup = 0;
    for (int p = piano + 1; p <= ultimo && nInf == 0; ++p)
        if ((nInf = MuroDelLato(m, f, p)) > 0)
            pInf = p;
    for (int p = std::max(pianoTesta, piano + 1); p >= piano + 1 && nSup == 0; --p)
        if ((nSup = MuroDelLato(m, f, p)) > 0)
            pSup = p;
    if (nInf == 0 || nSup == 0)
        return false;
    const auto wInf = m.Muri.getMuro(nInf, pInf), wSup = m.Muri.getMuro(nSup, pSup);
    if ((wInf.TipoMateriale != 0 && wInf.TipoMateriale != 4) || (wSup.TipoMateriale != 0 && wSup.TipoMateriale != 4))
        return false;
    const int gInf = m.Muri.getIndiceSef(nInf, pInf), gSup = m.Muri.getIndiceSef(nSup, pSup);
    if (gInf < 1 || gSup < 1 || gInf >= static_cast<int>(bordo->size()) || gSup >= static_cast<int>(bordo->size()) ||
        gSup > s.NumPiastre)
        return false;
    lato.tipo = 2;
    lato.pianoMuro = pInf;
    lato.muro = nInf;
    lato.gruppoSopra = gSup;
    // Strut 1 leaves from the lower edge of the upper wall, strut 2 from the
    // upper edge of the lower wall.
    lato.nodoSopra = NodoBordoParete(wSup, (*bordo)[static_cast<std::size_t>(gSup)].NodiSotto, f);
    lato.nodoSotto = NodoBordoParete(wInf, (*bordo)[static_cast<std::size_t>(gInf)].NodiSopra, f);
    return lato.nodoSopra > 0 && lato.nodoSotto > 0;
}

// Strength of a side for the frame strength: concrete its design strength
// fcd; steel fyk / gamma / sqrt(3); timber fk / gamma; masonry fk / gamma
// (its second strength, the shear one, for a masonry column when given).
double ResistenzaLato(const nubrel::TInputMovra& m, int tipoMat, int numMat, bool colonna)
{
    const auto& mat = m.EditorMateriali;
    if (numMat < 1 || numMat > vantor2::NumMaterialiPerTipo)
        return 0;
    auto gen = [&](vantor2::TTipoMateriale t) -> const vantor2::TMaterGenerico& { return mat.Generico(t, numMat); };
    switch (tipoMat) {
    case 0: return mat.Cls(numMat).fcd;
    case 2: {
        const auto& g = gen(vantor2::TTipoMateriale::AcciaioCarpenteria);
        return g.Gamma > 0 ? g.fk / g.Gamma / std::sqrt(3.0) : 0.0;
    }
    case 3: {
        const auto& g = gen(vantor2::TTipoMateriale::Legno);
        return g.Gamma > 0 ? g.fk / g.Gamma : 0.0;
    }
    case 4: {
        const auto& g = gen(vantor2::TTipoMateriale::Muratura);
        const double f = colonna && g.fk2 > 0 ? g.fk2 : g.fk;
        return g.Gamma > 0 ? f / g.Gamma : 0.0;
    }
    default: return 0;
    }
}

// E, area, strength and the inertia about the axis across the panel of
// one side (angle: direction of the panel seen from this side, degrees).
void ProprietaLato(const nubrel::TInputMovra& m, const corlin::TSefInput& s, const TLatoTamponamento& lato, int filo,
                   double direzione, double& E, double& A, double& I, double& f)
{
    E = A = I = f = 0;
    double Ix = 0, Iy = 0, Ixy = 0, alfa = 0;
    if (lato.tipo == 1) {
        const vantor2::TSezione& sez = m.EditorTipologie.Tipologia(lato.sezione);
        double G = 0, peso = 0;
        uint8_t tipoMat = 0;
        CalcolaProprietaMaterialeSezione(lato.sezione, m, 0, E, G, peso, tipoMat);
        const auto v = vantor2::VerticiSezione(sez);
        if (!v.empty())
            GeomAree(v[0], A, Ix, Iy, Ixy);
        alfa = m.FiliFissi.getFilo(filo).Angolo + 360 - direzione;
        static const std::string senza = "GKPSVZ";
        f = senza.find(static_cast<char>(sez.Forma)) != std::string::npos
                ? 0.0
                : ResistenzaLato(m, sez.TipoMateriale, sez.NumMateriale, true);
    } else if (lato.tipo == 2) {
        const auto w = m.Muri.getMuro(lato.muro, lato.pianoMuro);
        E = vantor::At(s.Piastre, lato.gruppoSopra).E;
        // The wall's cross-section: its plan segment thickened to both sides.
        const double L = std::hypot(w.X2 - w.X1, w.Y2 - w.Y1);
        if (L > 0) {
            const double nx = -(w.Y2 - w.Y1) / L * w.Spessore / 2, ny = (w.X2 - w.X1) / L * w.Spessore / 2;
            GeomAree({{static_cast<float>(w.X1 - nx), static_cast<float>(w.Y1 - ny)},
                      {static_cast<float>(w.X2 - nx), static_cast<float>(w.Y2 - ny)},
                      {static_cast<float>(w.X2 + nx), static_cast<float>(w.Y2 + ny)},
                      {static_cast<float>(w.X1 + nx), static_cast<float>(w.Y1 + ny)}},
                     A, Ix, Iy, Ixy);
        }
        alfa = 360 - direzione;
        f = ResistenzaLato(m, w.TipoMateriale, w.NumMateriale, false);
    }
    double Iu = 0, Iuv = 0;
    RuotaMomentiInerzia(Ix, Iy, Ixy, alfa * PiGreco / 180, Iu, I, Iuv);
}

} // namespace

int CercaTravataContinuaFili(const nubrel::TInputMovra& m, int o, int mm, int piano)
{
    if (piano < 0 || piano > nubrel::MaxPiani)
        return 0;
    const auto A = m.FiliFissi.getFilo(o), B = m.FiliFissi.getFilo(mm);
    // Whether plan point (x, y) lies on the segment P-Q, within 1 cm of it.
    auto sopra = [](double px, double py, double qx, double qy, double x, double y) {
        const double dx = qx - px, dy = qy - py, L2 = dx * dx + dy * dy;
        if (!(L2 > 0))
            return false;
        const double t = ((x - px) * dx + (y - py) * dy) / L2;
        const double L = std::sqrt(L2);
        return t * L >= -1.0 && (1 - t) * L >= -1.0 && std::fabs((x - px) * dy - (y - py) * dx) / L <= 1.0;
    };
    for (int t = 1; t <= m.Travi.numElementi(piano); ++t) {
        const nubrel::TTrave tr = m.Travi.getTrave(t, piano);
        if (tr.Filo1 < 1 || tr.Filo2 < 1 || tr.Filo1 > m.FiliFissi.numFili() || tr.Filo2 > m.FiliFissi.numFili())
            continue;
        const auto P = m.FiliFissi.getFilo(tr.Filo1), Q = m.FiliFissi.getFilo(tr.Filo2);
        if (sopra(P.X, P.Y, Q.X, Q.Y, A.X, A.Y) && sopra(P.X, P.Y, Q.X, Q.Y, B.X, B.Y))
            return t;
    }
    return 0;
}

bool CercaElementiContornoTamponamento(const nubrel::TInputMovra& m, const corlin::TNodiEstremiMuro* bordo,
                                       const corlin::TSefInput& s, bool ModelloLineare, int o, int mm, int piano,
                                       TLatoTamponamento& lato1, TLatoTamponamento& lato2)
{
    lato1 = lato2 = {};
    const int ultimo = m.numPianiUsati();
    if (piano >= ultimo)
        return false;
    int trovati = 0, pianoTesta = 0, pianoContinua = 0;
    for (int p = piano + 1; p <= ultimo && pianoTesta == 0; ++p)
        if (m.Travi.getNumTraveFF(o, mm, p) > 0)
            pianoTesta = p;
    // A beam line that runs on over the bay's two columns (from or beyond
    // one of them to or beyond the other) frames the panel as well as a
    // beam between them: the lower of the two is the panel's top.
    for (int p = piano + 1; p <= ultimo && pianoContinua == 0; ++p)
        if (CercaTravataContinuaFili(m, o, mm, p) > 0)
            pianoContinua = p;
    const bool diretta = pianoTesta > 0 && (pianoContinua == 0 || pianoTesta <= pianoContinua);
    if (pianoContinua > 0 && !diretta)
        pianoTesta = pianoContinua;
    if (pianoTesta > 0)
        ++trovati;
    if (LatoTelaio(m, bordo, s, ModelloLineare, o, piano, pianoTesta, diretta, lato1))
        ++trovati;
    if (LatoTelaio(m, bordo, s, ModelloLineare, mm, piano, pianoTesta, diretta, lato2))
        ++trovati;
    return trovati > 2;
}

void GeneraPuntoniTamponamentiNL(const nubrel::TInputMovra& m, const corlin::TNodiEstremiMuro* bordo,
                                 corlin::TSefInput& s, bool ModelloLineare, TVetTampNL& tamp,
                                 corlin::TPlot3DDatiGr& plot)
{
    const int ultimo = m.numPianiUsati();
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    for (int k = 0; k < ultimo; ++k)
        for (int j = 1; j <= m.Carichi.numElementi(k); ++j) {
            const nubrel::TCarico car = m.Carichi.getCarico(j, k);
            const double x = car.RapportoPieni;
            if (Minore2(x, 0.4) || car.TipoTamponamento < 1)
                continue;
            const nubrel::TTipoTamponamento& tipo = vantor::AtDa(tipi, 1, car.TipoTamponamento);
            // An anchored curtain closure hangs on its anchors: it does not
            // brace the frame, whatever modulus it was given.
            if (tipo.TipologiaGenerica != 0 || tipo.Tipo == 1 || !(tipo.ModuloElastico > 0) || !(tipo.Spessore > 0))
                continue;
            TLatoTamponamento l1, l2;
            if (!CercaElementiContornoTamponamento(m, bordo, s, ModelloLineare, car.Filo1, car.Filo2, k, l1, l2))
                continue;
            // Masonry values: the typology's modulus Em, Gm = 0.4 Em, shear
            // strength 2; fk the masonry table's at the typology's block
            // strength and mortar class, the same the out-of-plane check
            // of the panel takes. The strut is as thick as the connected
            // layers: plaster, insulation or a leaf the others only carry
            // add mass, not stiffness nor strength.
            double Em = tipo.ModuloElastico, Gm = 0.4 * Em;
            const double fk = checkdata::FkTipoTamponamento(tipo), v = 2.0,
                         t = checkdata::SpessoreConnessoTipoTamponamento(tipo);
            if (!(t > 0))
                continue;
            if (ModelloLineare) {
                Em /= 2;
                Gm /= 2;
            }
            const auto P = m.FiliFissi.getFilo(car.Filo1), R = m.FiliFissi.getFilo(car.Filo2);
            double E1, A1, I1, f1, E2, A2, I2, f2;
            ProprietaLato(m, s, l1, car.Filo1, Rotaz(P.X, P.Y, R.X, R.Y), E1, A1, I1, f1);
            ProprietaLato(m, s, l2, car.Filo2, Rotaz(R.X, R.Y, P.X, P.Y), E2, A2, I2, f2);
            const double Ec = (E1 + E2) / 2, Ic = (I1 + I2) / 2;
            const double Vfre = ResistenzaTelaio(A1, f1, A2, f2);
            const double L = std::hypot(R.X - P.X, R.Y - P.Y);
            // Height: the mean of the two columns; a wall side counts with
            // the storey's height.
            const double hPiano = m.DatiGenModello.getQuotaPiano(k + 1) - m.DatiGenModello.getQuotaPiano(k);
            auto altezza = [&](const TLatoTamponamento& l, int f) {
                const float h = m.Pilastri.getPilastro(f, k + 1).Altezza;
                return l.tipo == 1 && h != 0 ? static_cast<double>(h) : hPiano;
            };
            const double h = (altezza(l1, car.Filo1) + altezza(l2, car.Filo2)) / 2;
            // Strut 1 from side 1's upper node to side 2's lower node, strut 2
            // from side 2's upper node to side 1's lower node.
            const int a1 = l1.nodoSopra, b1 = l2.nodoSotto, a2 = l2.nodoSopra, b2 = l1.nodoSotto;
            double w1, th1, w2, th2;
            LarghezzaPuntoneEquivalente(vantor::At(s.Nodi, a1), vantor::At(s.Nodi, b1), Em, t, Ec, Ic, w1, th1);
            LarghezzaPuntoneEquivalente(vantor::At(s.Nodi, a2), vantor::At(s.Nodi, b2), Em, t, Ec, Ic, w2, th2);
            if (Uguali2(w1, 0) || Uguali2(w2, 0))
                continue;
            const double R1 = CoefficienteRiduzioneAperture(x);
            TTampNL e;
            e.Piano = k;
            e.IndCar = j;
            e.Asta1Sef = AggiungiPuntone(s, plot, a1, b1, Em, Gm, R1, t, w1, e.IndSezSef1);
            e.Asta2Sef = AggiungiPuntone(s, plot, a2, b2, Em, Gm, R1, t, w2, e.IndSezSef2);
            auto dist = [&](int i, int jn) {
                const auto& p = vantor::At(s.Nodi, i);
                const auto& q = vantor::At(s.Nodi, jn);
                return std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y) + (p.Z - q.Z) * (p.Z - q.Z));
            };
            e.Res1 = DiagrammaResistenzaPuntone(th1, dist(a1, b1), w1, t, R1, Em, fk, v, L, h, Vfre);
            e.Res2 = DiagrammaResistenzaPuntone(th2, dist(a2, b2), w2, t, R1, Em, fk, v, L, h, Vfre);
            tamp.push_back(e);
        }
}

} // namespace femprep
