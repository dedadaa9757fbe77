// The PREM beam line held by the lattice design: envelopes over the check
// sections of a span. Every index is checked; a zone without its section or
// a table shorter than the sections is a range error of the operation.
#include "modules/prem/TTPREM_class.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace prem {

namespace {

using Z = TTPREM_Campata_ZonaDati;

const TTPREM_Soll& Riga(const TTPREM_TabellaSoll& tab, int k)
{
    if (k < 0 || k >= static_cast<int>(tab.size()))
        throw vantor::ERangeError("riga " + std::to_string(k) + " della tabella delle sollecitazioni");
    return tab[static_cast<std::size_t>(k)];
}

const TTPREM_Ax& Sez(const TTPREM_Campata& c, int k)
{
    if (k < 0 || k >= c.NumSez())
        throw vantor::ERangeError("sezione " + std::to_string(k) + " della campata");
    return c.Ax[static_cast<std::size_t>(k)];
}

// The design shear of a row: |V2| / GAM x 1.3. A row of no combination
// (GAM 0) carries no shear.
double TaglioProgetto(const TTPREM_Soll& r) { return r.GAM == 0 ? 0.0 : std::fabs(r.V2) / r.GAM * 1.3; }

double Interpolazione(double x1, double x2, double x, double y1, double y2)
{
    return x2 == x1 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// The shear at x of one table from the start support (inizio) or the end one.
double TaglioAscissa(const TTPREM_Campata& c, const TTPREM_TabellaSoll& tab, double x, bool inizio, bool maxV0)
{
    if (inizio) {
        const int iS = c.Id_Sez_S(Z::ZD_Appoggi, true, 0);
        const double v0 = TaglioProgetto(Riga(tab, iS));
        if (x <= 0)
            return v0;
        int i = iS + 1;
        while (Sez(c, i).x < x && i < c.NumSez() - 1)
            ++i;
        const double v = Interpolazione(Sez(c, iS).x, Sez(c, i).x, x, v0, TaglioProgetto(Riga(tab, i)));
        return maxV0 ? std::max(v0, v) : v;
    }
    const int iD = c.Id_Sez_D(Z::ZD_Appoggi, true, 0);
    const double v0 = TaglioProgetto(Riga(tab, iD));
    if (x <= 0)
        return v0;
    int f = iD - 1;
    while (Sez(c, f).x > x && f > 0)
        --f;
    const double v = Interpolazione(Sez(c, iD).x, Sez(c, f).x, x, v0, TaglioProgetto(Riga(tab, f)));
    return maxV0 ? std::max(v0, v) : v;
}

enum class Valore { FRE, M3 };

// Envelope A (largest magnitude, or the larger support value) or B (the
// smallest) of one kind over the sections iS .. iD.
double Inviluppo(const TTPREM_Campata& c, TPREM_TipoSoll t, Z zona, bool predefinito, Valore v, bool massimo)
{
    double r = 0;
    if (!c.Soll_OK(t))
        return r;
    const int iS = c.Id_Sez_S(zona, predefinito, 0), iD = c.Id_Sez_D(zona, predefinito, 0);
    auto val = [&](const TTPREM_Soll& s) { return v == Valore::FRE ? s.FRE : s.M3; };
    for (const auto& tab : c.Soll[t]) {
        if (zona != Z::ZD_Appoggi) {
            for (int k = iS; k <= iD; ++k)
                r = massimo ? vantor::Matematica::MaxAbsSgn(r, val(Riga(tab, k))) : vantor::Matematica::MinAbs(r, val(Riga(tab, k)));
        } else {
            for (int k : {iS, iD})
                if (k >= 0)
                    r = massimo ? std::max<double>(r, val(Riga(tab, k))) : std::min<double>(r, val(Riga(tab, k)));
        }
    }
    return r;
}

} // namespace

TTPREM_CL::TTPREM_CL(bool generaEsempio, bool generaSollRnd) { Inizializza(generaEsempio, generaSollRnd); }

const TTPREM_Campata& TTPREM_CL::Campata(int nc) const
{
    if (nc < 1 || nc > Travate.NumCampate())
        throw vantor::ERangeError("campata " + std::to_string(nc) + " della travata");
    return Travate.Camp[static_cast<std::size_t>(nc - 1)];
}

void TTPREM_CL::Inizializza(bool generaEsempio, bool generaSollRnd)
{
    ReleaseFilePREM = 3;
    Travate.Clear();
    if (!generaEsempio)
        return;
    Travate.NameTrav = "New_Travata";
    Travate.Nodi = {1, 2, 3, 4};
    Travate.gerarchia = 0;
    TTPREM_Campata c;
    c.NomeCampata = "Camp_01";
    c.Categoria = 1, c.Fondello = 1;
    c.Rck_Fondello = 0, c.Rck_Opera = 300;
    c.Acciaiobarre = 1;
    c.LuTeo = 500, c.LuAppSx = 15, c.LuAppDx = 15, c.RidAppSx = 1, c.RidAppDx = 1;
    c.Geo_B = 30, c.Geo_H = 40;
    c.J2 = 160000, c.Jtors = 0;
    c.CarCon = {{100, 1000, false}, {200, 1500, false}};
    c.x_Q1_a = 0, c.Q1_a = 4, c.x_Q1_b = 600, c.Q1_b = 4;
    c.x_Q2_a = 0, c.Q2_a = 20, c.x_Q2_b = 600, c.Q2_b = 20;
    c.MRdTr_Sx_Pos = 500000, c.MRdTr_Sx_Neg = -1500000, c.MRdTr_Dx_Pos = 500000, c.MRdTr_Dx_Neg = -1500000;
    c.MRdCol_Sx_Ora = 3500000, c.MRdCol_Sx_AntOr = -3500000, c.MRdCol_Dx_Ora = 3500000, c.MRdCol_Dx_AntOr = -3500000;
    c.VSdgrav_max_Sx = c.VSdgrav_min_Sx = c.VSdgrav_max_Dx = c.VSdgrav_min_Dx = 12000;
    c.Ax = {{"1", 0}, {"S", 15}, {"2", 100}, {"3", 200}, {"4", 300}, {"5", 400}, {"D", 485}, {"6", 500}};
    // Every kind gets one table of a row per section; the random forces come
    // from a fixed seed, so that an example is the same on every run.
    std::mt19937 gen(20180601u);
    auto tra = [&](int a, int b) { return static_cast<float>(std::uniform_int_distribution<int>(a, b - 1)(gen)); };
    for (int t = 0; t < NumTipiSoll; ++t) {
        c.Soll[t].assign(1, TTPREM_TabellaSoll(static_cast<std::size_t>(c.NumSez())));
        for (int k = 0; k < c.NumSez(); ++k) {
            auto& r = c.Soll[t][0][static_cast<std::size_t>(k)];
            r.NS = c.Ax[static_cast<std::size_t>(k)].Cod;
            r.GAM = 1.3f;
            if (generaSollRnd) {
                r.N = tra(-1000000, 1000000), r.V2 = tra(-1000000, 1000000), r.V3 = tra(-1000000, 1000000);
                r.M1 = tra(-1000000, 1000000), r.M2 = tra(-1000000, 1000000);
                r.M3 = tra(0, 1000000);
                r.FRE = tra(-100, 100);
            }
        }
    }
    Travate.Camp.push_back(std::move(c));
}

void TTPREM_CL::StreamLegge(vantor::TFlusso& s)
{
    const int32_t r = s.LeggiInteger();
    if (r < 0 || r > 255)
        throw vantor::ERangeError("release della travata " + std::to_string(r));
    TTPREM_Travata t;
    t.StreamLegge(s);
    ReleaseFilePREM = static_cast<uint8_t>(r);
    Travate = std::move(t);
}

void TTPREM_CL::StreamScrive(vantor::TFlusso& s) const
{
    s.ScriviInteger(ReleaseFilePREM);
    Travate.StreamScrive(s);
}

uint8_t TTPREM_CL::FileApri(const std::filesystem::path& nome)
{
    vantor::TFlussoMemoria m(vantor::CaricaFile(nome));
    if (m.LeggiInteger() != 1)
        return 1;
    m.Posiziona(0);
    StreamLegge(m);
    return 0;
}

void TTPREM_CL::FileSalva(const std::filesystem::path& nome) const
{
    vantor::TFlussoMemoria m;
    m.ScriviInteger(1);
    Travate.StreamScrive(m);
    m.SalvaSuFile(nome);
}

uint8_t TTPREM_CL::P_NumCampate() const
{
    if (Travate.NumCampate() > 255)
        throw vantor::ERangeError("numero di campate " + std::to_string(Travate.NumCampate()));
    return static_cast<uint8_t>(Travate.NumCampate());
}

float TTPREM_CL::Get_BsezCampata(int nc) const { return 10 * Campata(nc).Geo_B; }
float TTPREM_CL::Get_HsezCampata(int nc) const { return 10 * Campata(nc).Geo_H; }

int TTPREM_CL::NumComb(TPREM_TipoSoll ts) const
{
    int n = 0;
    for (const auto& c : Travate.Camp)
        if (c.Soll_OK(ts))
            n = std::max(n, static_cast<int>(c.Soll[ts].size()));
    return n;
}

int TTPREM_CL::IdSezInizio(int nc, TTPREM_Campata_ZonaDati zona, float x) const
{
    return Campata(nc).Id_Sez_S(zona, true, x);
}

int TTPREM_CL::IdSezFine(int nc, TTPREM_Campata_ZonaDati zona, float x) const
{
    return Campata(nc).Id_Sez_D(zona, true, x);
}

float TTPREM_CL::FrecciaMaxQP(int nc, Z zona) const
{
    return static_cast<float>(Inviluppo(Campata(nc), TS_SLE_quasiperm, zona, false, Valore::FRE, true));
}
float TTPREM_CL::MomMaxQP(int nc, Z zona) const
{
    return static_cast<float>(Inviluppo(Campata(nc), TS_SLE_quasiperm, zona, zona != Z::ZD_Appoggi, Valore::M3, true));
}
float TTPREM_CL::MomMinQP(int nc, Z zona) const
{
    return static_cast<float>(Inviluppo(Campata(nc), TS_SLE_quasiperm, zona, zona != Z::ZD_Appoggi, Valore::M3, false));
}
float TTPREM_CL::MomMaxRara(int nc, Z zona) const
{
    return static_cast<float>(Inviluppo(Campata(nc), TS_SLE_rare, zona, zona != Z::ZD_Appoggi, Valore::M3, true));
}
float TTPREM_CL::MomMinRara(int nc, Z zona) const
{
    return static_cast<float>(Inviluppo(Campata(nc), TS_SLE_rare, zona, zona != Z::ZD_Appoggi, Valore::M3, false));
}

float TTPREM_CL::MomEstremoSLE(int nc, TPREM_TipoSoll ts, Z zona, bool positivo) const
{
    const auto& c = Campata(nc);
    double r = 0;
    const int iS = c.Id_Sez_S(zona, true, 0), iD = c.Id_Sez_D(zona, true, 0);
    for (const auto& tab : c.Soll[ts])
        for (int k = iS; k <= iD; ++k)
            r = positivo ? std::max<double>(r, Riga(tab, k).M3) : std::min<double>(r, Riga(tab, k).M3);
    return static_cast<float>(r);
}

float TTPREM_CL::MomMaxSLU(int nc, Z zona, float x) const
{
    const auto& c = Campata(nc);
    double r = 0;
    const int iS = c.Id_Sez_S(zona, true, x), iD = c.Id_Sez_D(zona, true, x);
    for (int t = TS_SLU_nosism_N_max; t <= TS_SLU_sism_M3_min; ++t)
        for (const auto& tab : c.Soll[t])
            for (int k = iS; k <= iD; ++k)
                r = std::max<double>(r, Riga(tab, k).M3);
    return static_cast<float>(r);
}

float TTPREM_CL::MomMinSLU(int nc, Z zona, float x) const
{
    const auto& c = Campata(nc);
    double r = 0;
    const int iS = c.Id_Sez_S(zona, true, x), iD = c.Id_Sez_D(zona, true, x);
    for (int t = TS_SLU_nosism_N_max; t <= TS_SLU_sism_M3_min; ++t)
        for (const auto& tab : c.Soll[t])
            for (int k = iS; k <= iD; ++k)
                r = std::min<double>(r, Riga(tab, k).M3);
    return static_cast<float>(r);
}

float TTPREM_CL::MomMaxMezzeriaIni(int nc) const
{
    const auto& c = Campata(nc);
    if (!c.Soll_OK(TS_SLU_ini))
        return 0;
    const int iS = c.Id_Sez_S(Z::ZD_Mezzeria, true, 0), iD = c.Id_Sez_D(Z::ZD_Mezzeria, true, 0);
    double r = 0;
    for (int k = iS; k <= iD; ++k) {
        const auto& s = Riga(c.Soll[TS_SLU_ini][0], k);
        if (s.GAM != 0)
            r = std::max(r, std::fabs(s.M3 / s.GAM * 1.3));
    }
    return static_cast<float>(r);
}

float TTPREM_CL::TaglioAscissaInizioIni(int nc, float x) const
{
    const auto& c = Campata(nc);
    return c.Soll_OK(TS_SLU_ini) ? static_cast<float>(TaglioAscissa(c, c.Soll[TS_SLU_ini][0], x, true, false)) : 0;
}

float TTPREM_CL::TaglioAscissaFineIni(int nc, float x) const
{
    const auto& c = Campata(nc);
    return c.Soll_OK(TS_SLU_ini) ? static_cast<float>(TaglioAscissa(c, c.Soll[TS_SLU_ini][0], x, false, false)) : 0;
}

float TTPREM_CL::TaglioAscissaInizio(int nc, float x) const
{
    const auto& c = Campata(nc);
    double r = 0;
    for (int t = TS_SLU_nosism_N_max; t <= TS_SLU_sism_M3_min; ++t)
        if (c.Soll_OK(static_cast<TPREM_TipoSoll>(t)))
            r = std::max(r, TaglioAscissa(c, c.Soll[t][0], x, true, true));
    return static_cast<float>(r);
}

float TTPREM_CL::TaglioAscissaFine(int nc, float x) const
{
    const auto& c = Campata(nc);
    double r = 0;
    for (int t = TS_SLU_nosism_N_max; t <= TS_SLU_sism_M3_min; ++t)
        if (c.Soll_OK(static_cast<TPREM_TipoSoll>(t)))
            r = std::max(r, TaglioAscissa(c, c.Soll[t][0], x, false, true));
    return static_cast<float>(r);
}

void TTPREM_CL::TaglioEstremiSLU(int nc, float& vIn, float& vFi) const
{
    vIn = 0, vFi = 0;
    const auto& c = Campata(nc);
    const int iS = c.Id_Sez_S(Z::ZD_Appoggi, true, 0), iD = c.Id_Sez_D(Z::ZD_Appoggi, true, 0);
    // Half the sum of the two indices, not of their difference: the two
    // ranges overlap on a span with sections before its support.
    const int m = (iS + iD) / 2;
    for (int t = TS_SLU_nosism_N_max; t <= TS_SLU_sism_M3_min; ++t)
        for (const auto& tab : c.Soll[t]) {
            for (int k = iS; k <= iS + m; ++k)
                vIn = std::max(vIn, std::fabs(Riga(tab, k).V2));
            for (int k = iD - m; k <= iD; ++k)
                vFi = std::max(vFi, std::fabs(Riga(tab, k).V2));
        }
}

void TTPREM_CL::TaglioCampataSLU(int nc, float& v) const
{
    v = 0;
    const auto& c = Campata(nc);
    const int iS = c.Id_Sez_S(Z::ZD_Appoggi, true, 0), iD = c.Id_Sez_D(Z::ZD_Appoggi, true, 0);
    for (int t = TS_SLU_nosism_N_max; t <= TS_SLU_sism_M3_min; ++t)
        for (const auto& tab : c.Soll[t])
            for (int k = iS + 1; k <= iD - 1; ++k)
                v = std::max(v, std::fabs(Riga(tab, k).V2));
}

void TTPREM_CL::TaglioGerarchia(int nc, float& vIn, float& vFi) const
{
    const auto& c = Campata(nc);
    const double L = c.LuTeo, gamma = 1.0;
    if (L == 0)
        throw vantor::EInvalidOp("luce della campata nulla");
    const double vm1 = std::fabs((c.MRdTr_Sx_Pos + c.MRdTr_Dx_Pos) * gamma / L);
    const double vm2 = std::fabs((c.MRdTr_Sx_Neg + c.MRdTr_Dx_Neg) * gamma / L);
    const double gS1 = vantor::Matematica::MaxAbsSgn(c.VSdgrav_min_Sx, c.VSdgrav_max_Sx);
    const double gS2 = vantor::Matematica::MinAbs(c.VSdgrav_min_Sx, c.VSdgrav_max_Sx);
    vIn = static_cast<float>(std::max({std::fabs(gS1 + vm1), std::fabs(gS1 + vm2), std::fabs(gS2 + vm1), std::fabs(gS2 + vm2)}));
    const double gD1 = vantor::Matematica::MaxAbsSgn(c.VSdgrav_min_Dx, c.VSdgrav_max_Dx);
    const double gD2 = vantor::Matematica::MinAbs(c.VSdgrav_min_Dx, c.VSdgrav_max_Dx);
    vFi = static_cast<float>(std::max({std::fabs(gD1 - vm1), std::fabs(gD1 - vm2), std::fabs(gD2 - vm1), std::fabs(gD2 - vm2)}));
}

float TTPREM_CL::NormaleEstremi(int nc) const
{
    const auto& c = Campata(nc);
    if (!c.Soll_OK(TS_SLU_ini))
        return 0;
    const auto& tab = c.Soll[TS_SLU_ini][0];
    const float nIn = Riga(tab, c.Id_Sez_S(Z::ZD_Appoggi, true, 0)).N;
    const float nFi = Riga(tab, c.Id_Sez_D(Z::ZD_Appoggi, true, 0)).N;
    return std::fabs(nFi) >= std::fabs(nIn) ? 10 * nFi : 10 * nIn;
}

} // namespace prem
