#include "checks/floors/UCalcSolaioTraveCont.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/corlin/Sef_calcolo_02.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {

const std::array<const char*, 6> DescrTipoAzioneSolBal = {"Ignora", "Perm. Strutt. Gk1", "Perm. Non. Strutt. Gk2",
                                                          "Esercizio", "Vento", "Neve"};

namespace {

constexpr double CalcSolMaxDouble = std::numeric_limits<double>::max();

bool CalcSolNorma56(vantor::TNormativa n) { return n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018; }

double CalcSolDistanzaPiana(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// A span of 20 m or more between two supports (cm): it takes the vertical
// seismic component as the building's long beams do.
bool CampataLunga(const TSolaiATrContAppoggio& p, const TSolaiATrContAppoggio& q)
{
    const double dx = static_cast<double>(q.X) - p.X, dy = static_cast<double>(q.Y) - p.Y,
                 dz = static_cast<double>(q.Z) - p.Z;
    return std::hypot(dx, dy, dz) >= 2000.0 - 1e-6;
}

int CalcSolSegno(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Rounding to n decimals, halves away from zero.
double CalcSolArrotonda(double v, int n)
{
    const double f = std::pow(10.0, n);
    return std::round(v * f) / f;
}

const TCaricoUtente& CalcSolCarUt(const TSolaiATrCont& s, int appoggio, bool sinistro, int k)
{
    const auto& a = s.Appoggi[appoggio];
    return sinistro ? a.CarUtSx[k] : a.CarUtDx[k];
}

double CalcSolComp(const TCaricoUtente& c, int i) { return i == 0 ? c.Qx : (i == 1 ? c.Qy : c.Qz); }

// User load (x, y, z) of action k on member m, as the imposed loads take it:
// cantilevers from the outer side of their support, spans per component the
// larger of the two sides when the first support's right side is positive,
// else the smaller.
std::array<double, 3> CalcSolCaricoUtenteAsta(int m, const TSolaiATrCont& s, int k, int numAste, int Ls, int Ld)
{
    std::array<double, 3> q{};
    if (m == 1 && Ls) {
        const auto& c = CalcSolCarUt(s, 1, true, k);
        for (int i = 0; i < 3; ++i)
            q[static_cast<std::size_t>(i)] = CalcSolComp(c, i);
        return q;
    }
    if (m == numAste && Ld) {
        const auto& c = CalcSolCarUt(s, s.NumAppoggi, false, k);
        for (int i = 0; i < 3; ++i)
            q[static_cast<std::size_t>(i)] = CalcSolComp(c, i);
        return q;
    }
    const int a1 = m - Ls, a2 = m + 1 - Ls;
    const auto& d1 = CalcSolCarUt(s, a1, false, k);
    const auto& s2 = CalcSolCarUt(s, a2, true, k);
    for (int i = 0; i < 3; ++i) {
        const double v1 = CalcSolComp(d1, i), v2 = CalcSolComp(s2, i);
        q[static_cast<std::size_t>(i)] = v1 > 0 ? std::max(v1, v2) : std::min(v1, v2);
    }
    return q;
}

void CalcSolAggiungiCarico(corlin::TSefCarico& c, double x, double y, double z)
{
    c.Xi += x; c.Yi += y; c.Zi += z;
    c.Xf += x; c.Yf += y; c.Zf += z;
}

// Imposed line load of member m (supports' QSx/QDx and the user actions of
// kind imposed) into load entry a.
void CalcSolCaricoEsercizioAsta(int m, int a, const TSolaiATrCont& s, const TVetTipoAzioneSolBal& azioni,
                                corlin::TSefAsta& asta, int numAste, int Ls, int Ld)
{
    double q;
    if (m == 1 && Ls)
        q = s.Appoggi[1].QSx;
    else if (m == numAste && Ld)
        q = s.Appoggi[s.NumAppoggi].QDx;
    else
        q = std::max(s.Appoggi[m - Ls].QDx, s.Appoggi[m + 1 - Ls].QSx);
    auto& c = asta.CarichiGlobali.at(static_cast<std::size_t>(a));
    c.Zi = -q;
    c.Zf = -q;
    for (std::size_t k = 0; k < azioni.size(); ++k)
        if (azioni[k] == TTipoAzioneSolBal::Tese) {
            const auto u = CalcSolCaricoUtenteAsta(m, s, static_cast<int>(k) + 1, numAste, Ls, Ld);
            CalcSolAggiungiCarico(c, u[0], u[1], u[2]);
        }
}

// Sums of the user loads on the outer side of an end support (|Qx| + |Qz|):
// permanent kinds into gu, imposed and snow into qu.
void CalcSolSommeUtente(const TSolaiATrCont& s, const TVetTipoAzioneSolBal& azioni, int appoggio, bool sinistro,
                        double& gu, double& qu)
{
    gu = qu = 0;
    for (std::size_t k = 0; k < azioni.size(); ++k) {
        const auto& c = CalcSolCarUt(s, appoggio, sinistro, static_cast<int>(k) + 1);
        const double v = std::abs(c.Qx) + std::abs(c.Qz);
        switch (azioni[k]) {
        case TTipoAzioneSolBal::Tgperms:
        case TTipoAzioneSolBal::Tgpermns: gu += v; break;
        case TTipoAzioneSolBal::Tese:
        case TTipoAzioneSolBal::Tneve: qu += v; break;
        default: break;
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------

double& TRisSezSolaio::operator[](int k)
{
    switch (k) {
    case 0: return Ux;
    case 1: return Uy;
    case 2: return Uz;
    case 3: return N;
    case 4: return M;
    default: return V;
    }
}
double TRisSezSolaio::operator[](int k) const { return const_cast<TRisSezSolaio&>(*this)[k]; }

TSolaiATrCont StrisciaDaModello(const nubrel::TSolaiATrCont& g)
{
    TSolaiATrCont s;
    if (g.NumAppoggi < 1 || g.NumAppoggi > TSolaiATrCont::MaxAppoggi)
        throw vantor::EMovra("Striscia di solaio con " + std::to_string(g.NumAppoggi) +
                             " appoggi: ne sono ammessi da 1 a 30.");
    s.NumAppoggi = g.NumAppoggi;
    for (int i = 1; i <= g.NumAppoggi; ++i) {
        const auto& a = g.Appoggi[i];
        auto& b = s.Appoggi[i];
        b.X = a.X; b.Y = a.Y; b.Z = a.Z;
        b.Larghezza = a.Larghezza;
        b.G1Sx = a.G1Sx; b.G1Dx = a.G1Dx; b.G2Sx = a.G2Sx; b.G2Dx = a.G2Dx; b.QSx = a.QSx; b.QDx = a.QDx;
        for (int k = 1; k <= MaxAzioniUtenteSolaio; ++k) {
            const auto u = a.CarUtenteSx[k], v = a.CarUtenteDx[k];
            b.CarUtSx[k] = {u.X, u.Y, u.Z};
            b.CarUtDx[k] = {v.X, v.Y, v.Z};
        }
    }
    // Direction of the strip in plan: from the first to the last support.
    double ux = 1, uy = 0;
    if (g.NumAppoggi >= 2) {
        const auto& p = g.Appoggi[1];
        const auto& q = g.Appoggi[g.NumAppoggi];
        const double l = CalcSolDistanzaPiana(p.X, p.Y, q.X, q.Y);
        if (l > 0) {
            ux = (q.X - p.X) / l;
            uy = (q.Y - p.Y) / l;
        }
    }
    auto sbalzo = [&](const nubrel::TSolaiATrContSbalzo& m, TSolaiATrContSbalzo& c, int appoggio, double verso) {
        if (!m.Esiste || !(m.Luce > 0))
            return;
        auto& a = s.Appoggi[appoggio];
        c.Presente = true;
        c.X = static_cast<float>(a.X + verso * ux * m.Luce);
        c.Y = static_cast<float>(a.Y + verso * uy * m.Luce);
        c.Z = a.Z;
        c.CaricoParapetto = static_cast<int32_t>(std::lround(m.CaricoPunta));
        c.CaricoMomento = m.MomentoPunta;
        c.BraccioMomento = m.MomentoPunta != 0 ? 1.0f : 0.0f;
        float &g1 = verso < 0 ? a.G1Sx : a.G1Dx, &g2 = verso < 0 ? a.G2Sx : a.G2Dx, &q = verso < 0 ? a.QSx : a.QDx;
        if (m.G1 != 0) g1 = m.G1;
        if (m.G2 != 0) g2 = m.G2;
        if (m.Q != 0) q = m.Q;
    };
    sbalzo(g.SbalzoSx, s.SbalzoSx, 1, -1.0);
    sbalzo(g.SbalzoDx, s.SbalzoDx, g.NumAppoggi, 1.0);
    return s;
}

void GeometriaNervaturaSolaio(const nubrel::TSolaio& dati, float& bo, float& bi, float& s, float& h)
{
    switch (dati.Tipo) {
    case 0:
        bo = 11;
        bi = 49;
        s = dati.SpessoreSoletta;
        h = dati.Spessore - dati.SpessoreSoletta;
        break;
    case 1:
    case 4:
    case 12:
        bo = dati.LarghezzaTravetto;
        bi = dati.Interasse - dati.LarghezzaTravetto;
        s = dati.SpessoreSoletta;
        h = dati.Spessore - dati.SpessoreSoletta;
        break;
    case 2:
    case 9:
        bo = 100;
        bi = 0;
        s = dati.Spessore;
        h = 0;
        break;
    default: break;
    }
}

void GeometriaNervaturaSolaio(const nubrel::TSolaio& dati, const TTipoSolaioTralicciato& tral, float& bo, float& bi,
                              float& s, float& h)
{
    GeometriaNervaturaSolaio(dati, bo, bi, s, h);
    if (dati.Tipo == 4 && tral.Btral > 0) {
        bo = tral.DueTralicci ? 2 * tral.Btral : tral.Btral;
        bi = tral.Lap;
        s = tral.Hs;
        h = tral.Hp;
    }
}

void GeometriaNervaturaSolaio(const nubrel::TSolaio& dati, const TTipoSolaioTralicciato& tral,
                              const TTipoSolaioCAP& cap, float& bo, float& bi, float& s, float& h)
{
    GeometriaNervaturaSolaio(dati, tral, bo, bi, s, h);
    if (dati.Tipo == 12 && cap.Definito()) {
        bo = cap.DueTravetti ? 2 * cap.BTrav : cap.BTrav;
        bi = cap.Lap;
        s = cap.Hs;
        h = cap.Hp;
    }
}

double RigidezzaSolettaCollaborante(const TDatiCalcoloSolaio& d, float bo, float bi, float s, float h, double E,
                                    double L)
{
    const auto& t = d.Soletta;
    if (!d.SolaioEsistente || d.Rinforzo.Tipo != 22 || !(t.Spessore > 0) || !(L > 0) || !(E > 0))
        return 0;
    // The topping's modulus as its checks take it: given, else EN 1992-1-1
    // Table 3.1 from its fck (MPa to daN/cm² by 0.0980665).
    const double Erinf =
        t.Ecm > 0 ? t.Ecm : 22000 * std::pow((t.fck * 0.0980665 + 8) / 10, 0.3) / 0.0980665;
    const auto c = CalcolaSezioneEfficaceLegnoCls(L, h, s, bi, bo, bo + bi, t.Spessore / 10.0, E, Erinf,
                                                  t.PassoConnettori, t.RigidezzaConnettore);
    return std::isfinite(c.Ieff) && c.Ieff > 0 ? c.Ieff : 0.0;
}

void PreparaDatiSolaioCAP(const TTipoSolaioCAP& t, TSolCAPDati& r)
{
    r = TSolCAPDati{};
    r.Nome = t.Nome;
    r.Lap = t.Lap;
    r.Lup = t.Lup;
    r.Hp = t.Hp;
    r.NumTrav = t.DueTravetti ? 2 : 1;
    r.HTrav = t.HTrav;
    r.BTrav = t.BTrav;
    r.Hs = t.Hs;
    r.Taob = t.Taob;
    r.PerimContattoPerMetro = t.PerimContattoPerMetro;
    r.FiFeAggMin = 10;
    r.FiFeAggMax = 20;
    r.Cop = 1.5f;
    r.PesoProprio = t.PesoProprio;
    r.MomServPerMetro = t.MomServPerMetro * 100; // daN*m/m to daN*cm/m
    r.TaglServPerMetro = t.TaglServPerMetro;
    r.Int = r.NumTrav * r.BTrav + r.Lap;
    r.MomServPerTrav = r.MomServPerMetro * r.Int / 100;
    r.TaglServPerTrav = r.TaglServPerMetro * r.Int / 100;
    r.PerimContattoPerTrav = r.PerimContattoPerMetro;
}

void PreparaDatiSolaioTralicciato(const TTipoSolaioTralicciato& t, TSolTraliccio& r)
{
    auto& d = r.SolTraliccioDati;
    d.Nome = t.Nome;
    d.NumTral = t.DueTralicci ? 2 : 1;
    d.Lap = t.Lap;
    d.Lup = t.Lup;
    d.Hp = t.Hp;
    d.Htral = t.Htral;
    d.Btral = t.Btral;
    d.Hs = t.Hs;
    d.FiTral = t.FiDiag;
    d.AlfaTral = static_cast<float>(t.AlfaGradi * M_PI / 180.0);
    d.FiLongInfTral = t.FiInf;
    d.FiLongSupTral = t.FiSup;
    d.FiLonginf = t.FiAgg;
    d.NumFi = t.NumAgg;
    d.FiFeAggMin = 10;
    d.FiFeAggMax = 20;
    d.Cop = 1.5f;
    d.Hfondello = t.Hfondello;
    d.SovraccPermFase1 = 100;
    d.NumPuntelli = 3;
    d.AlfaTravetto = 0;
    d.AreaFeLong = static_cast<float>((d.NumFi * d.FiLonginf * d.FiLonginf * M_PI / 400.0 +
                                       d.FiLongInfTral * d.FiLongInfTral * M_PI / 200.0) *
                                      d.NumTral);
    if (!(10 * d.Btral > 20 * d.Cop) || !(d.Htral > 0))
        throw vantor::EMovra("Traliccio del solaio \"" + t.Nome +
                             "\": base e altezza del traliccio devono superare il doppio copriferro e lo zero.");
    auto& p = r.SezProfIPE;
    p = TsezProfIPE{};
    const double Ad = d.FiTral * d.FiTral * M_PI / 4;
    const double Afinf = 2 * d.FiLongInfTral * d.FiLongInfTral * M_PI / 4 + d.NumFi * d.FiLonginf * d.FiLonginf * M_PI / 4;
    const double Afsup = d.FiLongSupTral * d.FiLongSupTral * M_PI / 4;
    const double Bm = 10.0 * d.Btral - 2 * 10.0 * d.Cop;
    const double t3m = Afinf / Bm, Cm = Bm / 2, t2m = Afsup / Cm, Am = 10.0 * d.Htral;
    const double sa = std::sin(d.AlfaTral), ca = std::cos(d.AlfaTral);
    const double t1m = 2.6 * Ad * sa * sa * ca / Am;
    p.Afinf = static_cast<float>(Afinf);
    p.Afsup = static_cast<float>(Afsup);
    p.Baseinf_B = static_cast<float>(Bm);
    p.SpessAlaInf_t3 = static_cast<float>(t3m);
    p.Basesup_C = static_cast<float>(Cm);
    p.SpessAlaSup_t2 = static_cast<float>(t2m);
    p.Altezza_A = static_cast<float>(Am);
    p.SpessAnima_t1 = static_cast<float>(t1m);
    // Properties in cm, y upwards from the middle of the web.
    const double A = Am / 10, t1 = t1m / 10, B = Bm / 10, t3 = t3m / 10, C = Cm / 10, t2 = t2m / 10;
    const double S = A * t1 + B * t3 + C * t2;
    const double ys = (A + t2) / 2, yi = -(A - t3) / 2;
    const double yg = S > 0 ? (C * t2 * ys + B * t3 * yi) / S : 0.0;
    const double Jx = t1 * A * A * A / 12 + A * t1 * yg * yg + C * t2 * t2 * t2 / 12 + C * t2 * (ys - yg) * (ys - yg) +
                      B * t3 * t3 * t3 / 12 + B * t3 * (yi - yg) * (yi - yg);
    p.yg = static_cast<float>(yg);
    p.xg = 0;
    p.Jx = static_cast<float>(Jx);
    p.Jy = static_cast<float>(A * t1 * t1 * t1 / 12 + t3 * B * B * B / 12 + t2 * C * C * C / 12);
}

void CalcolaPenetrazioneTravettiCAP(uint8_t s, bool FSx, bool FDx, float VSx, float VDx, float HTrav, float d,
                                    float Taob, float MSx, float MDx, float Perim, float& PenSx, float& PenDx)
{
    auto lunghezza = [&](float V, float M) {
        const double Lv = V / (2.0 * HTrav * Taob);
        const double Lm = M / (0.9 * d * Perim * Taob);
        return static_cast<float>(std::max(5.0, std::ceil(std::max(Lv, Lm) - 5)));
    };
    PenSx = (FSx && s == 1) ? lunghezza(VSx, MSx) : 0.0f;
    PenDx = (FDx && s == 9) ? lunghezza(VDx, MDx) : 0.0f;
}

void ProprietaSezioneNervatura(float bo, float bi, float s, float h, double& A, double& Iv, double& Io)
{
    // Outline of the module, x across and y upwards: topping over the full
    // module, rib centred under it.
    const double b = bo + bi;
    const std::array<std::array<double, 2>, 8> p = {{{0, h},
                                                      {0, h + s},
                                                      {b, h + s},
                                                      {b, h},
                                                      {bi / 2.0 + bo, h},
                                                      {bi / 2.0 + bo, 0},
                                                      {bi / 2.0, 0},
                                                      {bi / 2.0, h}}};
    double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        const double c = u[0] * v[1] - v[0] * u[1];
        a += c;
        sx += (u[0] + v[0]) * c;
        sy += (u[1] + v[1]) * c;
        ixx += (u[1] * u[1] + u[1] * v[1] + v[1] * v[1]) * c;
        iyy += (u[0] * u[0] + u[0] * v[0] + v[0] * v[0]) * c;
    }
    a /= 2;
    if (a < 0) {
        a = -a; sx = -sx; sy = -sy; ixx = -ixx; iyy = -iyy;
    }
    A = a;
    if (!(a > 0)) {
        Iv = Io = 0;
        return;
    }
    const double xg = sx / (6 * a), yg = sy / (6 * a);
    Iv = ixx / 12 - a * yg * yg;
    Io = iyy / 12 - a * xg * xg;
}

float RiduciResistenzaSpessoreSottile(uint8_t MetodoVerifica, vantor::TNormativa /*Normativa*/, float Spessore, float Resistenza)
{
    float f = 1.0f;
    if (Spessore < 5) {
        if (MetodoVerifica == 1)
            f = 0.7f;
        else if (MetodoVerifica == 0)
            f = 0.8f;
    }
    return f * Resistenza;
}

float CalcolaResistenzaClsSolaio(vantor::TNormativa Normativa, uint8_t MetodoVerifica, const nubrel::TSolaio& dati, float k,
                                 const vantor2::TMaterCls& cls)
{
    if (!(k > 0))
        return 0;
    if (static_cast<vantor::TNormativa>(Normativa) == vantor::TNormativa::Norm2) {
        float bo = 0, bi = 0, s = 0, h = 0;
        GeometriaNervaturaSolaio(dati, bo, bi, s, h);
        // A divisor below 1 would set the limit above the strength itself.
        const float Rck = RiduciResistenzaSpessoreSottile(MetodoVerifica, Normativa, s, static_cast<float>(cls.Rck));
        return std::min(Rck / k, Rck);
    }
    return cls.fck * k;
}

float CalcolaResistenzaAcciaioSolaio(vantor::TNormativa Normativa, uint8_t /*MetodoVerifica*/, const nubrel::TSolaio& /*dati*/,
                                     float k, const vantor2::TMaterAcciaioArmature& acc)
{
    if (!(k > 0))
        return 0;
    if (static_cast<vantor::TNormativa>(Normativa) == vantor::TNormativa::Norm2)
        return std::min(acc.fyk / k, acc.fyk);
    return acc.fyk * k;
}

void TensioniLimiteEurocodiceSolaio(const TCoeffTensioniEsercizioEC2& k, const vantor2::TMaterCls& cls,
                                    const vantor2::TMaterAcciaioArmature& acc, std::array<float, 3>& limCls,
                                    std::array<float, 3>& limAcc)
{
    limCls = {k.k1 * cls.fck, k.k2 * cls.fck, k.k2 * cls.fck};
    limAcc.fill(k.k3 * acc.fyk);
}

void ClassificaAzioniUtente(const TSolaiATrCont& sol, const TVetTipoAzioneSolBal& azioni, TInfoAzioniUtente& info)
{
    if (azioni.size() > MaxAzioniUtenteSolaio)
        throw vantor::EMovra("Striscia di solaio con " + std::to_string(azioni.size()) +
                             " azioni utente: ne sono ammesse al massimo 20.");
    info = TInfoAzioniUtente{};
    info.NumAzUt = static_cast<int>(azioni.size());
    for (int k = 1; k <= info.NumAzUt; ++k) {
        const auto tipo = azioni[static_cast<std::size_t>(k - 1)];
        if (tipo == TTipoAzioneSolBal::Tignora)
            continue;
        bool carica = false;
        for (int i = 1; i <= sol.NumAppoggi && !carica; ++i)
            for (bool sx : {true, false}) {
                const auto& c = CalcSolCarUt(sol, i, sx, k);
                if (c.Qx != 0 || c.Qy != 0 || c.Qz != 0)
                    carica = true;
            }
        if (!carica)
            continue;
        switch (tipo) {
        case TTipoAzioneSolBal::Tgperms: ++info.Cgk1; break;
        case TTipoAzioneSolBal::Tgpermns: ++info.Cgk2; break;
        case TTipoAzioneSolBal::Tese: ++info.Ces; break;
        case TTipoAzioneSolBal::Tvento:
            if (info.Cv >= MaxAlternativeSolaio)
                throw vantor::EMovra("Striscia di solaio con più di 10 azioni utente di vento.");
            info.AzioniVent[static_cast<std::size_t>(info.Cv++)] = k;
            break;
        case TTipoAzioneSolBal::Tneve:
            if (info.Cn >= MaxAlternativeSolaio)
                throw vantor::EMovra("Striscia di solaio con più di 10 azioni utente di neve.");
            info.AzioniNeve[static_cast<std::size_t>(info.Cn++)] = k;
            break;
        default: break;
        }
    }
}

double OrdinataSpettroSolaio(const corlin::TSpettro& s, double T)
{
    const std::size_t n = std::min(s.Periodi.size(), s.Accelerazioni.size());
    if (n == 0)
        return 0;
    if (T <= s.Periodi[0])
        return s.Accelerazioni[0];
    for (std::size_t j = 1; j < n; ++j)
        if (T <= s.Periodi[j]) {
            const double t = (T - s.Periodi[j - 1]) / (s.Periodi[j] - s.Periodi[j - 1]);
            return s.Accelerazioni[j - 1] + t * (s.Accelerazioni[j] - s.Accelerazioni[j - 1]);
        }
    return s.Accelerazioni[n - 1];
}

double AzioneSismicaVerticaleSbalzo(uint8_t modo, const corlin::TSpettro& spettro, float psi, float fip, float L,
                                    float G, float Q, float P, double E, double I)
{
    const double W = static_cast<double>(psi) * fip * Q + G;
    const double m1 = P / 980.6;
    const double m2 = W * L / 980.6;
    const double T = 2 * M_PI * std::sqrt(std::pow(L, 3) * (m1 + 33.0 / 140.0 * m2) / (3 * E * I));
    const double Sa = OrdinataSpettroSolaio(spettro, T);
    return modo == 1 ? Sa * P / corlin::agrav : Sa * W / corlin::agrav;
}

// ---------------------------------------------------------------------------
// Envelope helpers.

void ImpostaRisSez(TRisSezSolaio& r, double v)
{
    for (int k = 0; k < 6; ++k)
        r[k] = v;
}

namespace {
// Keeps the smaller (minimo) or larger value; an unordered pair stores v.
inline void CalcSolAggiorna(double& r, double v, bool minimo)
{
    if (std::isnan(r) || std::isnan(v)) {
        r = v;
        return;
    }
    if (minimo ? (r > v) : (r < v))
        r = v;
}
} // namespace

void AggiornaMinimo1(TRisSezSolaio& r, const TRisSezSolaio& a, double x)
{
    for (int k = 0; k < 6; ++k)
        CalcSolAggiorna(r[k], x * a[k], true);
}
void AggiornaMassimo1(TRisSezSolaio& r, const TRisSezSolaio& a, double x)
{
    for (int k = 0; k < 6; ++k)
        CalcSolAggiorna(r[k], x * a[k], false);
}
void AggiornaMinimo2(TRisSezSolaio& r, const TRisSezSolaio& a, const TRisSezSolaio& b, double x, double y)
{
    for (int k = 0; k < 6; ++k)
        CalcSolAggiorna(r[k], x * a[k] + y * b[k], true);
}
void AggiornaMassimo2(TRisSezSolaio& r, const TRisSezSolaio& a, const TRisSezSolaio& b, double x, double y)
{
    for (int k = 0; k < 6; ++k)
        CalcSolAggiorna(r[k], x * a[k] + y * b[k], false);
}
void AggiornaMinimo3(TRisSezSolaio& r, const TRisSezSolaio& a, const TRisSezSolaio& b, const TRisSezSolaio& c,
                     double x, double y, double z)
{
    for (int k = 0; k < 6; ++k)
        CalcSolAggiorna(r[k], x * a[k] + y * b[k] + z * c[k], true);
}
void AggiornaMassimo3(TRisSezSolaio& r, const TRisSezSolaio& a, const TRisSezSolaio& b, const TRisSezSolaio& c,
                      double x, double y, double z)
{
    for (int k = 0; k < 6; ++k)
        CalcSolAggiorna(r[k], x * a[k] + y * b[k] + z * c[k], false);
}
void SommaRisSez(TRisSezSolaio& r, const TRisSezSolaio& a, double x)
{
    for (int k = 0; k < 6; ++k)
        r[k] += x * a[k];
}

namespace {
void CalcSolInviluppoComb(TRisSezSolaio& r, int m, int s, const TVetAzioniSolaio& ris, const TMatCoeff& t,
                          bool minimo)
{
    for (int c = 1; c <= t.NComb; ++c) {
        TRisSezSolaio S;
        for (int a = 1; a <= t.NAz; ++a) {
            const double f = t.Coeff.at(static_cast<std::size_t>(c)).at(static_cast<std::size_t>(a));
            if (f != 0)
                SommaRisSez(S, ris.at(static_cast<std::size_t>(a)).at(static_cast<std::size_t>(m))
                                   .at(static_cast<std::size_t>(s)),
                            f);
        }
        for (int k = 0; k < 6; ++k)
            CalcSolAggiorna(r[k], S[k], minimo);
    }
}
} // namespace

void InviluppoMinimoCombinazioni(TRisSezSolaio& r, int m, int s, const TVetAzioniSolaio& ris, const TMatCoeff& t)
{
    CalcSolInviluppoComb(r, m, s, ris, t, true);
}
void InviluppoMassimoCombinazioni(TRisSezSolaio& r, int m, int s, const TVetAzioniSolaio& ris, const TMatCoeff& t)
{
    CalcSolInviluppoComb(r, m, s, ris, t, false);
}

void CostruisciMatriceCoefficienti(int t, int Cv, int Cn, double psi0, double psi1, double /*psi2*/, int C, int Ctot,
                                   TMatCoeff& T)
{
    int nc = 0;
    if (t == 0 || t == 1)
        nc = (Cv >= 1 && Cn >= 1) ? 3 * Cv * Cn : 2 * (Cv + Cn);
    else
        nc = Cv + Cn;
    T.NAz = Ctot;
    T.NComb = nc;
    T.Coeff.assign(static_cast<std::size_t>(nc + 1), std::vector<double>(static_cast<std::size_t>(Ctot + 1), 0.0));
    if (t > 2 || nc == 0)
        return;
    auto cella = [&](int r, int a) -> double& {
        return T.Coeff.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(a));
    };
    const double g1 = t == 0 ? 1.3 : 1.0, g2 = t == 0 ? 1.5 : 1.0;
    for (int r = 1; r <= nc; ++r) {
        cella(r, 1) = g1;
        cella(r, C) = g2;
    }
    const int colV = C, colN = C + Cv; // wind j at colV + j, snow j at colN + j
    if (t == 2) {
        for (int r = 1; r <= nc; ++r)
            cella(r, 2) = psi1;
        for (int w = 1; w <= Cv; ++w)
            cella(w, colV + w) = 0.2;
        for (int s = 1; s <= Cn; ++s)
            cella(Cv + s, colN + s) = 0.2;
        return;
    }
    const double qL = t == 0 ? 1.5 : 1.0, qA = t == 0 ? 1.5 * psi0 : psi0;
    const double vL = t == 0 ? 1.5 : 1.0, vA = t == 0 ? 0.9 : 0.6;
    const double nL = t == 0 ? 1.5 : 1.0, nA = t == 0 ? 0.75 : 0.5;
    if (Cv >= 1 && Cn >= 1) {
        const int p = Cv * Cn;
        for (int w = 1; w <= Cv; ++w)
            for (int s = 1; s <= Cn; ++s) {
                const int r = (w - 1) * Cn + s;
                cella(r, 2) = qL; cella(r, colV + w) = vA; cella(r, colN + s) = nA;
                cella(p + r, 2) = qA; cella(p + r, colV + w) = vL; cella(p + r, colN + s) = nA;
                cella(2 * p + r, 2) = qA; cella(2 * p + r, colV + w) = vA; cella(2 * p + r, colN + s) = nL;
            }
    } else if (Cv >= 1) {
        for (int w = 1; w <= Cv; ++w) {
            cella(w, 2) = qL; cella(w, colV + w) = vA;
            cella(Cv + w, 2) = qA; cella(Cv + w, colV + w) = vL;
        }
    } else {
        for (int s = 1; s <= Cn; ++s) {
            cella(s, 2) = qL; cella(s, colN + s) = nA;
            cella(Cn + s, 2) = qA; cella(Cn + s, colN + s) = nL;
        }
    }
}

void AppoggioEstremoAsta(bool Ls, bool Ld, int m, int s, int numAste, int& k)
{
    k = 0;
    if (s == 1)
        k = Ls ? (m == 1 ? 0 : m - 1) : m;
    else if (s == 9)
        k = Ld ? (m == numAste ? 0 : (Ls ? m : m + 1)) : (Ls ? m : m + 1);
}

void TCalcSolaioTraveCont::ValoreAFiloAppoggio(int n, float& out, double L, double a, double Vs, double Vn)
{
    const double step = L / n;
    if (std::abs(Vn) <= std::abs(Vs))
        out = static_cast<float>(Vn + (Vs - Vn) * (step - a) / step);
    else
        out = static_cast<float>(Vs + (Vn - Vs) * (step - a) / step);
}

void EffettiCaricoConcentrato(int tipo, uint8_t TipoVincolo, TRisSezSolaio& R1, double P, double L, double E,
                              double I, double teta, TRisSezSolaio& R5, TRisSezSolaio& R9)
{
    const double c = std::cos(teta), s = std::sin(teta);
    auto abbassa = [](double& v, double x) { v = std::min(v, x); };
    auto alza = [](double& v, double x) { v = std::max(v, x); };
    switch (tipo) {
    case 0: {
        abbassa(R9.M, -P * L * c);
        abbassa(R9.V, -P * c);
        if (teta > 0) alza(R9.N, P * s); else abbassa(R9.N, P * s);
        // Deflection of the tip, the free end of a left cantilever.
        abbassa(R1.Uz, -P * std::pow(L, 3) / (3 * E * I));
        break;
    }
    case 1: {
        abbassa(R1.M, -P * L * c);
        alza(R1.V, P * c);
        if (teta > 0) abbassa(R1.N, -P * s); else alza(R1.N, -P * s);
        abbassa(R9.Uz, -P * std::pow(L, 3) / (3 * E * I));
        break;
    }
    case 2: {
        if (TipoVincolo != 0 && TipoVincolo != 1)
            return;
        if (teta > 0) abbassa(R1.N, -P * s / 2); else alza(R1.N, -P * s / 2);
        alza(R1.V, P * c / 2);
        if (teta > 0) alza(R9.N, P * s / 2); else abbassa(R9.N, P * s / 2);
        abbassa(R9.V, -P * c / 2);
        if (TipoVincolo == 1) {
            alza(R5.M, P * L * c / 7);
            abbassa(R5.Uz, -std::abs(P * std::pow(L, 3) / (48 * E * I)));
        } else {
            abbassa(R1.M, -P * L * c / 11);
            abbassa(R9.M, -P * L * c / 11);
            alza(R5.M, P * L * c / 11);
            abbassa(R5.Uz, -std::abs(P * std::pow(L, 3) / (192 * E * I)));
        }
        break;
    }
    default: break;
    }
}

float TCalcSolaioTraveCont::CoefficientePsiAsta(TTipoVerSolai t, int m, const TSolaiATrCont& sol)
{
    float psi1 = 0, psi2 = 0;
    if (sol.SbalzoSx.Presente && m == 1) {
        psi1 = sol.Appoggi[1].Psi1Sx;
        psi2 = sol.Appoggi[1].Psi2Sx;
    } else if (m <= sol.NumAppoggi) {
        const auto& a = sol.Appoggi[m];
        psi1 = std::max(a.Psi1Sx, a.Psi1Dx);
        psi2 = std::max(a.Psi2Sx, a.Psi2Dx);
    } else {
        const auto& a = sol.Appoggi[m - 1];
        psi1 = a.Psi1Dx;
        psi2 = a.Psi2Dx;
    }
    switch (t) {
    case TSlu: return 1.5f;
    case TSleFreq: return psi1;
    case TSleQuasiperm: return psi2;
    default: return 1.0f;
    }
}

std::string TCalcSolaioTraveCont::IdentificaErrore(uint8_t iderrore)
{
    switch (iderrore) {
    case 0: return "Verificato";
    case 1: return "Non verificato";
    case 2: return "Armatura longitudinale superiore ai limiti di normativa";
    case 3: return "Altezza sezione < 1/25 luce";
    case 4: return "Verifica a taglio non soddisfatta";
    case 5: return "Spessore del solaio < 12 cm, aumentare altezza solaio ";
    case 6: return "Verifica a flessione non soddisfatta, modificare sezione solaio";
    case 7: return "Verifica a punzonamento non soddisfatta";
    case 8: return "Spessore del solaio < 15 cm, aumentare altezza solaio ";
    case 9: return "Diametro di progetto maggiore di quello definito dall'utente  ";
    case 10: return "Altezza sezione < 1/30 luce";
    case 21: return "Verifica a flessione soletta collaborante non soddisfatta.";
    case 22: return "Verifica a taglio soletta collaborante non soddisfatta";
    case 23: return "Verifica carico-scorrimento connettori non soddisfatta";
    case 24: return "Fase di getto: geometria del traliccio non valida";
    case 25: return "Fase di getto: resistenza dei correnti del traliccio non soddisfatta";
    case 26: return "Fase di getto: traliccio non autoportante (instabilità del corrente compresso), aumentare i puntelli";
    case 27: return "Fase di getto: instabilità delle diagonali del traliccio non soddisfatta";
    case 28: return "Fase di getto: freccia del traliccio tra i puntelli superiore a 1/500 dell'interasse";
    default: return "";
    }
}

double TCalcSolaioTraveCont::LunghezzaAsta(int m) const
{
    const auto& a = SefI.Aste.at(static_cast<std::size_t>(m));
    const auto& p = SefI.Nodi.at(static_cast<std::size_t>(a.NodoI));
    const auto& q = SefI.Nodi.at(static_cast<std::size_t>(a.NodoJ));
    return std::sqrt((q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y) + (q.Z - p.Z) * (q.Z - p.Z));
}

double TCalcSolaioTraveCont::CaricoZAsta(int m, int a) const
{
    const auto& c = SefI.Aste.at(static_cast<std::size_t>(m)).CarichiGlobali;
    return a >= 1 && static_cast<std::size_t>(a) < c.size() ? c[static_cast<std::size_t>(a)].Zi : 0.0;
}

// ---------------------------------------------------------------------------

void TCalcSolaioTraveCont::CalcoloSolaiTraveContinua(const TDatiCalcoloSolaio& dIn)
{
    CalcoloOk = false;
    TDatiCalcoloSolaio d = dIn; // the loads are converted in the copy
    TSolaiATrCont& sol = d.Solaio;
    const int N = sol.NumAppoggi;
    if (N < 1 || N > TSolaiATrCont::MaxAppoggi)
        throw vantor::EMovra("Striscia di solaio con " + std::to_string(N) + " appoggi: ne sono ammessi da 1 a 30.");
    const bool cod56 = CalcSolNorma56(d.Normativa);

    // 1. Geometry of the rib module.
    float bo = 0, bi = 0, s = 0, h = 0;
    GeometriaNervaturaSolaio(d.dati, d.Traliccio, d.TravettiCAP, bo, bi, s, h);
    const float b = bo + bi;
    if (!(b > 0) || !(s + h > 0))
        throw vantor::EMovra("Tipologia di solaio \"" + d.dati.Nome + "\" senza dimensioni della sezione.");
    b_ = b;
    Ls_ = sol.SbalzoSx.Presente ? 1 : 0;
    Ld_ = sol.SbalzoDx.Presente ? 1 : 0;
    const int Ls = Ls_, Ld = Ld_;
    const int n = N + Ls + Ld;
    const int na = n - 1;
    if (na < 1)
        throw vantor::EMovra("Striscia di solaio con un solo appoggio e senza sbalzi: nessuna campata da calcolare.");
    const int nSp = na - Ls - Ld;

    // 2. ψ of the strip ends.
    float psi1Sx = sol.Appoggi[1].Psi1Sx, psi2Sx = sol.Appoggi[1].Psi2Sx;
    float psi1Dx = sol.Appoggi[N].Psi1Dx, psi2Dx = sol.Appoggi[N].Psi2Dx;
    float psi0 = 0;
    if (cod56) {
        psi1Sx = std::max(psi1Sx, 0.7f); psi1Dx = std::max(psi1Dx, 0.7f);
        psi2Sx = std::max(psi2Sx, 0.6f); psi2Dx = std::max(psi2Dx, 0.6f);
        psi0 = std::max(sol.Appoggi[1].Psi0, 0.7f);
    }

    // 3. User actions.
    TInfoAzioniUtente info;
    if (!d.AzioniUtente.empty())
        ClassificaAzioniUtente(sol, d.AzioniUtente, info);

    // 4, 5. Vertical seismic action, unit change, G2 as an action of its own.
    // Every cantilever takes the vertical component, whatever its length (the
    // code asks it beyond 4 m: the shorter ones are on the safe side), and so
    // do a sloping span and a span of 20 m or more (NTC 2018 §7.2.2, as the
    // building's long beams).
    UsaSismaZ = (Ls || Ld) ? 1 : 0;
    const float f = b * 1e-4f;
    for (int i = 1; i <= N; ++i) {
        auto& a = sol.Appoggi[i];
        a.G1Sx *= f; a.G1Dx *= f; a.G2Sx *= f; a.G2Dx *= f; a.QSx *= f; a.QDx *= f;
        for (int k = 1; k <= MaxAzioniUtenteSolaio; ++k)
            for (auto* c : {&a.CarUtSx[k], &a.CarUtDx[k]}) {
                c->Qx *= f; c->Qy *= f; c->Qz *= f;
            }
        if (i >= 2 && (vantor::Matematica::confrS(a.Z, sol.Appoggi[i - 1].Z, 1) != 0 ||
                       CampataLunga(sol.Appoggi[i - 1], a)))
            UsaSismaZ = 1;
    }
    GPermNonStrutt = cod56 ? 1 : 0;
    const int U = UsaSismaZ, GP = GPermNonStrutt;

    // 6. Parapet forces at the tips (daN).
    const double PSx = sol.SbalzoSx.CaricoParapetto * b * 0.01;
    const double PDx = sol.SbalzoDx.CaricoParapetto * b * 0.01;

    // 7. Load actions.
    const int Cv = info.Cv, Cn = info.Cn;
    const int C = (nSp >= 2 ? nSp + 3 : 4) + 2 * U + GP;
    const int Ctot = C + Cv + Cn;
    C_ = C;
    Ctot_ = Ctot;
    const int aSismaSu = C - 1 - GP, aSismaGiu = C - GP; // with U = 1
    const int ultimaVariabile = C - 2 * U - GP;
    corlin::initZeroSefInput(n, 1, 1, na, 0, 0, nullptr, nullptr, SefI, false);
    SefI.Normativa = d.Normativa;
    SefI.Gravita = corlin::agrav;
    SefI.TipiVerifica = {0};
    SefI.Azioni.assign(static_cast<std::size_t>(Ctot + 1), corlin::TSefAzione{});
    for (int a = 1; a <= Ctot; ++a) {
        uint8_t t = 2;
        if (a == 1)
            t = 1;
        else if (U == 1 && (a == aSismaSu || a == aSismaGiu))
            t = 6;
        else if (GP == 1 && a == C)
            t = 14;
        SefI.Azioni[static_cast<std::size_t>(a)].Tipo = t;
    }

    // 8. Section of the rib module.
    const double E = d.MaterCls.Ec;
    if (!(E > 0))
        throw vantor::EMovra("Calcestruzzo \"" + d.MaterCls.Nome + "\" senza modulo elastico.");
    double A = 0, Iv = 0, Io = 0;
    ProprietaSezioneNervatura(bo, bi, s, h, A, Iv, Io);
    if (d.dati.Tipo == 4 && d.Traliccio.Btral > 0) {
        // The girder's steel, homogenised to the concrete, stiffens the rib.
        TSolTraliccio tr;
        PreparaDatiSolaioTralicciato(d.Traliccio, tr);
        Iv += tr.SezProfIPE.Jx * 2.1e6 / E;
    }
    // 9. An existing floor under a connected topping: the composite rib.
    auto distanzaAppoggi12 = [&]() {
        if (N < 2)
            return 0.0;
        const auto& p = sol.Appoggi[1];
        const auto& q = sol.Appoggi[2];
        return std::hypot(static_cast<double>(q.X) - p.X, static_cast<double>(q.Y) - p.Y, static_cast<double>(q.Z) - p.Z);
    };
    const bool composta = RigidezzaSolettaCollaborante(d, bo, bi, s, h, E, 1.0) > 0;
    if (composta) {
        const double L1 = distanzaAppoggi12();
        const double Ieff = RigidezzaSolettaCollaborante(d, bo, bi, s, h, E, L1 > 0 ? L1 : 1.0);
        Iv = Ieff;
    }
    auto& sez = SefI.Sezioni.at(1);
    sez.E = E;
    sez.G = E / (2.0 * (1.0 + d.MaterCls.Poisson));
    sez.Geo = {};
    sez.Geo[0] = A;
    sez.Geo[2] = Io;
    sez.Geo[3] = Iv;
    sez.Geo[4] = Io + Iv;

    // 10. Nodes: the strip is straightened along x from its first node.
    auto posizione = [&](int k, double& x, double& y, double& z) {
        if (Ls && k == 1) {
            x = sol.SbalzoSx.X; y = sol.SbalzoSx.Y; z = sol.SbalzoSx.Z;
        } else if (Ld && k == n) {
            x = sol.SbalzoDx.X; y = sol.SbalzoDx.Y; z = sol.SbalzoDx.Z;
        } else {
            const auto& a = sol.Appoggi[k - Ls];
            x = a.X; y = a.Y; z = a.Z;
        }
    };
    double x1 = 0, y1 = 0, z1 = 0;
    posizione(1, x1, y1, z1);
    double gu = 0, qu = 0;
    for (int k = 1; k <= n; ++k) {
        auto& nd = SefI.Nodi.at(static_cast<std::size_t>(k));
        double x, y, z;
        posizione(k, x, y, z);
        nd.X = x1 + CalcSolDistanzaPiana(x1, y1, x, y);
        nd.Y = y1;
        nd.Z = z;
        const bool libero = (Ls && k == 1) || (Ld && k == n);
        nd.Vincoli = {1, 1, 1, 1, 1, 1};
        if (libero) {
            nd.Vincoli[0] = 0;
            nd.Vincoli[2] = 0;
            nd.Vincoli[4] = 0;
        } else {
            nd.Vincoli[4] = d.SoloBalcone ? 1 : 0;
        }
        if (n == 3 && Ls && Ld && k == 2)
            nd.Vincoli = {1, 1, 1, 1, 1, 1};
        if (d.TipoVincolo == 0 && !libero)
            nd.Vincoli = {1, 1, 1, 1, 1, 1};
        nd.Molle = {};
        nd.Forze.assign(static_cast<std::size_t>(Ctot + 1), corlin::TSefPunto3D{});
        nd.Momenti.assign(static_cast<std::size_t>(Ctot + 1), corlin::TSefPunto3D{});
        if (libero) {
            const bool sx = Ls && k == 1;
            const double P = sx ? PSx : PDx;
            nd.Forze[1].Z = -P;
            double F = 0;
            if (d.Normativa == vantor::TNormativa::Norm1) {
                F = d.ZonaSismica != 0 ? 0.4 * P : 0.0;
            } else if (d.ZonaSismica != 0) {
                const auto& ap = sol.Appoggi[sx ? 1 : N];
                CalcSolSommeUtente(sol, d.AzioniUtente, sx ? 1 : N, sx, gu, qu);
                const float Q = static_cast<float>((sx ? ap.QSx : ap.QDx) + qu);
                const float G = static_cast<float>((sx ? ap.G1Sx + ap.G2Sx : ap.G1Dx + ap.G2Dx) + gu);
                const float L = static_cast<float>(CalcSolDistanzaPiana(x, y, ap.X, ap.Y));
                F = AzioneSismicaVerticaleSbalzo(1, d.SpettroSLU, sx ? psi2Sx : psi2Dx, d.fip, L, G, Q,
                                                 static_cast<float>(P), E, Iv);
            }
            if (U == 1) {
                nd.Forze[static_cast<std::size_t>(aSismaSu)].Z = F;
                nd.Forze[static_cast<std::size_t>(aSismaGiu)].Z = -F;
            }
        }
    }
    // Clamped supports with no cantilever leave the solver no freedom at
    // all: each span is then a fixed-end beam. The first support's rotation
    // is handed back, held by a spring 1e12 times stiffer than any span's
    // 4EI/L, so that the clamp holds to round-off and the solver has one
    // equation to solve.
    {
        bool qualcheLibero = false;
        for (int k = 1; k <= n && !qualcheLibero; ++k)
            for (int v : SefI.Nodi.at(static_cast<std::size_t>(k)).Vincoli)
                qualcheLibero = qualcheLibero || v == 0;
        if (!qualcheLibero && n >= 2) {
            double kMax = 0;
            for (int k = 1; k < n; ++k) {
                const auto& p = SefI.Nodi.at(static_cast<std::size_t>(k));
                const auto& q = SefI.Nodi.at(static_cast<std::size_t>(k + 1));
                const double L = std::hypot(q.X - p.X, q.Y - p.Y, q.Z - p.Z);
                if (L > 0)
                    kMax = std::max(kMax, 4.0 * E * Iv / L);
            }
            auto& nd = SefI.Nodi.at(1);
            nd.Vincoli[4] = 0;
            nd.Molle[4] = 1e12 * std::max(kMax, 1.0);
        }
    }

    // 11. Members.
    for (int m = 1; m <= na; ++m) {
        auto& a = SefI.Aste.at(static_cast<std::size_t>(m));
        a.Tipo = 1;
        a.Sezione = 1;
        a.NodoI = m;
        a.NodoJ = m + 1;
        a.Suddivisioni = 8;
        a.J1 = Iv;
        a.J2 = Io;
        if (composta) {
            // Each member's own length in the connection's γ, as its checks take it.
            const auto& p = SefI.Nodi.at(static_cast<std::size_t>(m));
            const auto& q = SefI.Nodi.at(static_cast<std::size_t>(m + 1));
            const double Lm = std::hypot(q.X - p.X, q.Y - p.Y, q.Z - p.Z);
            if (Lm > 0)
                a.J1 = RigidezzaSolettaCollaborante(d, bo, bi, s, h, E, Lm);
        }
        a.CarichiGlobali.assign(static_cast<std::size_t>(Ctot + 1), corlin::TSefCarico{});
        a.CarichiLocali.assign(static_cast<std::size_t>(Ctot + 1), corlin::TSefCarico{});
        a.VincInt.V.fill(corlin::VincInternoMax);
        const bool sbSx = Ls && m == 1, sbDx = Ld && m == na;
        auto permanente = [&](bool g1) {
            if (sbSx)
                return g1 ? sol.Appoggi[1].G1Sx : sol.Appoggi[1].G2Sx;
            if (sbDx)
                return g1 ? sol.Appoggi[N].G1Dx : sol.Appoggi[N].G2Dx;
            const auto& p = sol.Appoggi[m - Ls];
            const auto& q = sol.Appoggi[m + 1 - Ls];
            return g1 ? std::max(p.G1Dx, q.G1Sx) : std::max(p.G2Dx, q.G2Sx);
        };
        auto& c1 = a.CarichiGlobali[1];
        c1.Zi = c1.Zf = -permanente(true);
        // User permanent loads: of kind structural always in action 1; of
        // kind non-structural in the G2 action where there is one, else in
        // action 1 too, so that no load is lost.
        for (std::size_t k = 0; k < d.AzioniUtente.size(); ++k) {
            const auto tipo = d.AzioniUtente[k];
            if (tipo != TTipoAzioneSolBal::Tgperms && tipo != TTipoAzioneSolBal::Tgpermns)
                continue;
            const auto u = CalcSolCaricoUtenteAsta(m, sol, static_cast<int>(k) + 1, na, Ls, Ld);
            const int azione = (tipo == TTipoAzioneSolBal::Tgpermns && GP == 1) ? C : 1;
            CalcSolAggiungiCarico(a.CarichiGlobali[static_cast<std::size_t>(azione)], u[0], u[1], u[2]);
        }
        if (GP == 1) {
            auto& cg2 = a.CarichiGlobali[static_cast<std::size_t>(C)];
            cg2.Zi += -permanente(false);
            cg2.Zf += -permanente(false);
        } else {
            // The older codes have no action of its own for the
            // non-structural permanent load: it joins the structural one,
            // as in the building's analysis, so that the screed, finishes
            // and partitions are not lost from the strip.
            c1.Zi += -permanente(false);
            c1.Zf += -permanente(false);
        }
        CalcSolCaricoEsercizioAsta(m, 2, sol, d.AzioniUtente, a, na, Ls, Ld);
        CalcSolCaricoEsercizioAsta(m, (m % 2 == 1) ? 3 : 4, sol, d.AzioniUtente, a, na, Ls, Ld);
        if (cod56) {
            for (int j = 1; j <= Cv; ++j) {
                const auto u = CalcSolCaricoUtenteAsta(m, sol, info.AzioniVent[static_cast<std::size_t>(j - 1)], na,
                                                       Ls, Ld);
                auto& c = a.CarichiGlobali[static_cast<std::size_t>(C + j)];
                c = corlin::TSefCarico{};
                CalcSolAggiungiCarico(c, u[0], u[1], u[2]);
            }
            for (int j = 1; j <= Cn; ++j) {
                const auto u = CalcSolCaricoUtenteAsta(m, sol, info.AzioniNeve[static_cast<std::size_t>(j - 1)], na,
                                                       Ls, Ld);
                auto& c = a.CarichiGlobali[static_cast<std::size_t>(C + Cv + j)];
                c = corlin::TSefCarico{};
                CalcSolAggiungiCarico(c, u[0], u[1], u[2]);
            }
        }
    }
    // Vertical seismic line loads (after the member loads are complete).
    if (U == 1)
        for (int m = 1; m <= na; ++m) {
            auto& a = SefI.Aste.at(static_cast<std::size_t>(m));
            const auto& ni = SefI.Nodi.at(static_cast<std::size_t>(m));
            const auto& nj = SefI.Nodi.at(static_cast<std::size_t>(m + 1));
            const bool sbSx = Ls && m == 1, sbDx = Ld && m == na;
            double F = 0;
            if (sbSx || sbDx) {
                const auto& ap = sol.Appoggi[sbSx ? 1 : N];
                if (d.Normativa == vantor::TNormativa::Norm1) {
                    F = d.ZonaSismica != 0 ? 0.4 * (d.Coeff_s * (sbSx ? ap.QSx : ap.QDx) + (sbSx ? ap.G1Sx : ap.G1Dx))
                                           : 0.0;
                } else {
                    CalcSolSommeUtente(sol, d.AzioniUtente, sbSx ? 1 : N, sbSx, gu, qu);
                    const float Q = static_cast<float>((sbSx ? ap.QSx : ap.QDx) + qu);
                    const float G = static_cast<float>((sbSx ? ap.G1Sx + ap.G2Sx : ap.G1Dx + ap.G2Dx) + gu);
                    const double xs = sbSx ? ni.X : nj.X;
                    const double xa = sbSx ? nj.X : ni.X;
                    const float L = static_cast<float>(std::abs(xa - xs));
                    F = AzioneSismicaVerticaleSbalzo(2, d.SpettroSLU, sbSx ? psi2Sx : psi2Dx, d.fip, L, G, Q,
                                                     static_cast<float>(sbSx ? PSx : PDx), E, Iv);
                }
            } else if (vantor::Matematica::confrS(nj.Z, ni.Z, 1) != 0 ||
                       CampataLunga(sol.Appoggi[m - Ls], sol.Appoggi[m + 1 - Ls])) {
                // The seismic weight takes the non-structural permanent load
                // too (NTC 2018 §3.2.4 (3.2.17)): under the codes that give
                // it an action of its own it is not in action 1.
                const double g2 = GP == 1 ? -std::max(sol.Appoggi[m - Ls].G2Dx, sol.Appoggi[m + 1 - Ls].G2Sx) : 0.0;
                const double q1 = a.CarichiGlobali[1].Zi + g2, q2 = a.CarichiGlobali[2].Zi;
                if (d.Normativa == vantor::TNormativa::Norm1) {
                    F = d.ZonaSismica != 0 ? 0.2 * (d.Coeff_s * q2 + q1) : 0.0;
                } else {
                    // The span's user loads from both its supports' sides.
                    double gu1, qu1, gu2, qu2;
                    CalcSolSommeUtente(sol, d.AzioniUtente, m - Ls, false, gu1, qu1);
                    CalcSolSommeUtente(sol, d.AzioniUtente, m + 1 - Ls, true, gu2, qu2);
                    const double psi = CoefficientePsiAsta(TSleQuasiperm, m, dIn.Solaio);
                    const double w = psi * d.fip * (q2 - std::max(qu1, qu2)) + (q1 - std::max(gu1, gu2));
                    const double Lm = LunghezzaAsta(m) / 100.0;
                    const double massa = std::abs(w * 100 * Lm / 980.6);
                    double T = 0;
                    if (massa > 0)
                        T = 1.0 / (3.560821288277902 * std::sqrt(E * 98060 * Iv * 1e-8 / (std::pow(Lm, 4) * massa)));
                    F = OrdinataSpettroSolaio(d.SpettroSLU, T) * w / corlin::agrav;
                }
                // A span's loads are downward (negative): the pair of
                // actions keeps the upward one first and the downward one
                // second, as at the cantilevers.
                F = std::abs(F);
            }
            auto& su = a.CarichiGlobali[static_cast<std::size_t>(aSismaSu)];
            auto& giu = a.CarichiGlobali[static_cast<std::size_t>(aSismaGiu)];
            su.Zi = su.Zf = F;
            giu.Zi = giu.Zf = -F;
        }

    // 12. Adjacent-support patterns.
    if (nSp >= 2) {
        int f0 = 1 + Ls, az = 5;
        for (int r = 0; r < nSp - 1; ++r, ++f0, ++az) {
            auto carica = [&](int m) {
                if (m >= 1 && m <= na)
                    CalcSolCaricoEsercizioAsta(m, az, sol, d.AzioniUtente, SefI.Aste.at(static_cast<std::size_t>(m)),
                                               na, Ls, Ld);
            };
            carica(f0);
            carica(f0 + 1);
            for (int m = f0 + 3; m <= na; m += 2)
                carica(m);
            for (int m = f0 - 2; m >= 1; m -= 2)
                carica(m);
        }
    }

    // 13. Solution and results at the nine sections.
    const auto ris = corlin::CalcolazioneAste(SefI);
    if (ris.Esito.Codice != 0)
        throw vantor::EMovra("Calcolo della striscia di solaio non riuscito" +
                             (ris.Esito.Dettaglio.empty() ? std::string(".") : ": " + ris.Esito.Dettaglio));
    RisCalcolo.assign(static_cast<std::size_t>(Ctot + 1), TVetSolSpo{});
    for (int az = 1; az <= Ctot; ++az) {
        auto& ra = RisCalcolo[static_cast<std::size_t>(az)];
        ra.assign(static_cast<std::size_t>(na + 1), TRisAstaSolaio{});
        for (int m = 1; m <= na; ++m) {
            const auto& st = ris.Aste.at(static_cast<std::size_t>(az)).at(static_cast<std::size_t>(m));
            for (int k = 1; k <= 9; ++k) {
                const auto& q = st.at(static_cast<std::size_t>(k - 1));
                auto& r = ra[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
                r.Ux = q.Ux; r.Uy = q.Uy; r.Uz = q.Uz;
                r.N = q.N; r.M = q.M; r.V = q.V;
            }
        }
    }

    // ---- Envelopes.
    auto R = [&](int az, int m, int k) -> TRisSezSolaio& {
        return RisCalcolo.at(static_cast<std::size_t>(az)).at(static_cast<std::size_t>(m)).at(static_cast<std::size_t>(k));
    };
    // Concentrated service loads, merged into the variable actions in
    // which the member sags.
    for (int az = 2; az <= ultimaVariabile; ++az)
        for (int m = 1; m <= na; ++m) {
            int tipo;
            double P;
            if (Ls && m == 1) {
                tipo = 0; P = sol.SbalzoSx.CaricoConc;
            } else if (Ld && m == na) {
                tipo = 1; P = sol.SbalzoDx.CaricoConc;
            } else {
                tipo = 2; P = sol.CaricoConcCampata[m - Ls];
            }
            if (!(P > 0) || R(az, m, 5).Uz > 0)
                continue;
            const auto& ni = SefI.Nodi.at(static_cast<std::size_t>(m));
            const auto& nj = SefI.Nodi.at(static_cast<std::size_t>(m + 1));
            const double teta = CalcSolArrotonda(std::atan2(nj.Z - ni.Z, nj.X - ni.X), 4);
            EffettiCaricoConcentrato(tipo, d.TipoVincolo, R(az, m, 1), 1.5 * P, LunghezzaAsta(m), E, Iv, teta,
                                     R(az, m, 5), R(az, m, 9));
        }

    // Partial envelopes, section by section: (1) permanent loads, (2) with
    // the imposed load on every member, (3) the pattern envelope with the
    // downward seismic action, (4) with the other seismic action, (5) the
    // user wind and snow alternatives. The first two and the alternatives
    // start at 0, so the final envelope always holds 0.
    TMatCoeff tab;
    for (int t = 0; t < NumTipiVerSolai; ++t) {
        const auto tv = static_cast<TTipoVerSolai>(t);
        const double gG1 = cod56 ? (tv == TSlu ? 1.3 : 1.0) : (tv == TSlu ? 1.4 : 1.0);
        const double gG2 = cod56 ? (tv == TSlu ? 1.5 : 1.0) : 1.0;
        const bool alternative = Cv + Cn > 0;
        double sigma = (tv == TSlu || tv == TTensAmm) ? d.Coeff_GammaI : 0.0;
        if (d.Normativa == vantor::TNormativa::Norm1)
            sigma = d.MetodoVerifica == 0 ? 1.5 * d.Coeff_I_ProtSism : d.Coeff_I_ProtSism;
        if (alternative)
            CostruisciMatriceCoefficienti(t, Cv, Cn, psi0, std::max(psi1Sx, psi1Dx), std::max(psi2Sx, psi2Dx), C,
                                          Ctot, tab);
        const double g = d.Normativa == vantor::TNormativa::Norm1 ? gG1 : 1.0;
        auto& inv = Inviluppo[static_cast<std::size_t>(t)];
        inv.assign(static_cast<std::size_t>(na + 1), TInvAstaSolaio{});
        for (int m = 1; m <= na; ++m) {
            const double psi = CoefficientePsiAsta(tv, m, dIn.Solaio);
            for (int k = 1; k <= 9; ++k) {
                auto& fin = inv[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
                ImpostaRisSez(fin.Min, 0);
                ImpostaRisSez(fin.Max, 0);
                const auto& R1 = R(1, m, k);
                const auto& RC = R(C, m, k);
                if (cod56) {
                    AggiornaMinimo2(fin.Min, R1, RC, gG1, gG2);
                    AggiornaMassimo2(fin.Max, R1, RC, gG1, gG2);
                    AggiornaMinimo3(fin.Min, R1, R(2, m, k), RC, gG1, psi, gG2);
                    AggiornaMassimo3(fin.Max, R1, R(2, m, k), RC, gG1, psi, gG2);
                } else {
                    AggiornaMinimo1(fin.Min, R1, gG1);
                    AggiornaMassimo1(fin.Max, R1, gG1);
                    AggiornaMinimo2(fin.Min, R1, R(2, m, k), gG1, psi);
                    AggiornaMassimo2(fin.Max, R1, R(2, m, k), gG1, psi);
                }
                TMinMaxSezSolaio E;
                ImpostaRisSez(E.Min, CalcSolMaxDouble);
                ImpostaRisSez(E.Max, -CalcSolMaxDouble);
                for (int az = 3; az <= ultimaVariabile; ++az) {
                    if (cod56) {
                        AggiornaMinimo3(E.Min, R1, R(az, m, k), RC, gG1, psi, gG2);
                        AggiornaMassimo3(E.Max, R1, R(az, m, k), RC, gG1, psi, gG2);
                    } else {
                        AggiornaMinimo2(E.Min, R1, R(az, m, k), g, psi);
                        AggiornaMassimo2(E.Max, R1, R(az, m, k), g, psi);
                    }
                }
                TMinMaxSezSolaio E3 = E, E4 = E;
                if (U == 1) {
                    const auto& Ra = R((Ls && Ld) ? aSismaSu : aSismaGiu, m, k);
                    SommaRisSez(E3.Min, Ra, sigma);
                    SommaRisSez(E3.Max, Ra, sigma);
                    if (Ls && Ld) {
                        SommaRisSez(E4.Min, R(aSismaGiu, m, k), sigma);
                        SommaRisSez(E4.Max, R(aSismaGiu, m, k), sigma);
                    }
                }
                AggiornaMinimo1(fin.Min, E3.Min, 1.0);
                AggiornaMassimo1(fin.Max, E3.Max, 1.0);
                if (U == 1) {
                    AggiornaMinimo1(fin.Min, E4.Min, 1.0);
                    AggiornaMassimo1(fin.Max, E4.Max, 1.0);
                }
                if (alternative) {
                    InviluppoMinimoCombinazioni(fin.Min, m, k, RisCalcolo, tab);
                    InviluppoMassimoCombinazioni(fin.Max, m, k, RisCalcolo, tab);
                }
            }
        }
        auto Mmin = [&](int m, int k) -> double& {
            return inv.at(static_cast<std::size_t>(m)).at(static_cast<std::size_t>(k)).Min.M;
        };
        // Cantilever moments that the beam model does not carry: the
        // railing's constant moment along the cantilever and the parapet's
        // eccentricity at the support, the latter also on the support
        // section of the span beside the cantilever.
        if (Ls) {
            const auto& sb = sol.SbalzoSx;
            const double Y = b / 100.0 * sb.CaricoMomento * CoefficientePsiAsta(tv, 1, dIn.Solaio) * sb.BraccioMomento;
            const double Mp = sb.CaricoParapetto * b / 100.0 * gG1 * sb.BraccioParapetto;
            for (int k = 1; k <= 9; ++k)
                Mmin(1, k) -= Y;
            Mmin(1, 9) -= Mp;
            if (na >= 2)
                Mmin(2, 1) -= Mp + Y;
        } else if (!d.SoloBalcone) {
            const double psi = CoefficientePsiAsta(tv, 1, dIn.Solaio);
            double qs = 0;
            if (Cn > 0)
                for (int j = 0; j < Cn; ++j)
                    qs = std::max(qs, static_cast<double>(std::abs(sol.Appoggi[1].CarUtDx[info.AzioniNeve[static_cast<std::size_t>(j)]].Qz)));
            double q = gG1 * CaricoZAsta(1, 1) + psi * CaricoZAsta(1, 2) - psi * qs;
            if (GP == 1)
                q += gG1 * CaricoZAsta(1, C);
            const double L = CalcSolDistanzaPiana(sol.Appoggi[1].X, sol.Appoggi[1].Y, sol.Appoggi[2 <= N ? 2 : 1].X,
                                                  sol.Appoggi[2 <= N ? 2 : 1].Y);
            const double Mend = L * L * q;
            if (vantor::Matematica::confrS(std::trunc(Mmin(1, 1)), 0, 2) == 0)
                Mmin(1, 1) += Mend / ((tv == TSlu || tv == TTensAmm) ? 14.0 : 18.0);
        }
        if (Ld) {
            const auto& sb = sol.SbalzoDx;
            const double psi = CoefficientePsiAsta(tv, na > 1 ? na - 1 : na, dIn.Solaio);
            const double Y = b / 100.0 * sb.CaricoMomento * psi * sb.BraccioMomento;
            const double Mp = sb.CaricoParapetto * b / 100.0 * gG1 * sb.BraccioParapetto;
            for (int k = 1; k <= 9; ++k)
                Mmin(na, k) -= Y;
            Mmin(na, 1) -= Mp;
            if (na >= 2)
                Mmin(na - 1, 9) -= Mp + Y;
        } else if (!d.SoloBalcone) {
            const double psi = CoefficientePsiAsta(tv, na, dIn.Solaio);
            double qs = 0;
            if (Cn > 0)
                for (int j = 0; j < Cn; ++j)
                    qs = std::max(qs, static_cast<double>(std::abs(sol.Appoggi[N].CarUtSx[info.AzioniNeve[static_cast<std::size_t>(j)]].Qz)));
            const auto& cc = SefI.Aste.at(static_cast<std::size_t>(na)).CarichiGlobali;
            double q = gG1 * cc.at(1).Zf + psi * cc.at(2).Zf - psi * qs;
            if (GP == 1)
                q += gG1 * cc.at(static_cast<std::size_t>(C)).Zf;
            const int Nm1 = N >= 2 ? N - 1 : N;
            const double L = CalcSolDistanzaPiana(sol.Appoggi[Nm1].X, sol.Appoggi[Nm1].Y, sol.Appoggi[N].X,
                                                  sol.Appoggi[N].Y);
            const double Mend = L * L * q;
            if (vantor::Matematica::confrS(std::trunc(Mmin(na, 9)), 0, 2) == 0)
                Mmin(na, 9) += Mend / ((tv == TSlu || tv == TTensAmm) ? 14.0 : 18.0);
        }
        // National factor of the ultimate actions (Eurocodes).
        if (d.Normativa == vantor::TNormativa::Eurocodici && tv == TSlu && d.FattoreAzioniDan > 1)
            for (int m = 1; m <= na; ++m)
                for (int k = 1; k <= 9; ++k)
                    for (auto* r : {&inv[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)].Min,
                                    &inv[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)].Max}) {
                        r->N *= d.FattoreAzioniDan;
                        r->M *= d.FattoreAzioniDan;
                        r->V *= d.FattoreAzioniDan;
                    }
        // Values at the support faces (floor strips).
        if (!d.SoloBalcone)
            for (int m = 1; m <= na; ++m) {
                const double L = LunghezzaAsta(m);
                auto& sezs = inv[static_cast<std::size_t>(m)];
                struct Voce {
                    int sez;
                    bool min;
                    int comp;
                };
                static constexpr std::array<Voce, 10> voci = {{{1, true, 4},
                                                               {9, true, 4},
                                                               {1, false, 5},
                                                               {1, true, 5},
                                                               {9, true, 5},
                                                               {9, false, 5},
                                                               {1, true, 3},
                                                               {1, false, 3},
                                                               {9, true, 3},
                                                               {9, false, 3}}};
                for (const auto& v : voci) {
                    if ((Ls && m == 1 && v.sez == 1) || (Ld && m == na && v.sez == 9))
                        continue;
                    const int vic = v.sez == 1 ? 2 : 8;
                    auto& rs = v.min ? sezs[static_cast<std::size_t>(v.sez)].Min : sezs[static_cast<std::size_t>(v.sez)].Max;
                    const auto& rn = v.min ? sezs[static_cast<std::size_t>(vic)].Min : sezs[static_cast<std::size_t>(vic)].Max;
                    if (CalcSolSegno(rs[v.comp]) != CalcSolSegno(rn[v.comp]))
                        continue;
                    int kApp = 0;
                    AppoggioEstremoAsta(Ls, Ld, m, v.sez, na, kApp);
                    const double a = (kApp >= 1 ? sol.Appoggi[kApp].Larghezza : sol.Appoggi[1].Larghezza) / 2.0;
                    float out = 0;
                    ValoreAFiloAppoggio(8, out, L, a, rs[v.comp], rn[v.comp]);
                    rs[v.comp] = out;
                }
            }
    }
    InviluppoF = Inviluppo;
    CalcoloOk = true;
}

} // namespace checkdata
