/*
 * Builds two tables on the seismic reinforced concrete walls, one with the results of their checks
 * and one with their designed section and bars. For each table a reader goes through the walls'
 * work file and fills plain structs, and a separate function that touches no file turns those into
 * lines. Both readers keep the same kind of wall, use its first DOP entry and number it by its
 * position in the file, so a wall has the same ID in both tables. Opening and closing the work
 * file act on the class and not on one record, so each reader closes it before returning.
 */
#include "modules/dorarca/UPareteDorarCA.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "modules/dorarca/UArmaturePilastriDorarCA.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UTelaiDorarCA.h"
#include "platform/vantor/Errori.h"

namespace dorarca {

// A known frame decides the direction; otherwise the wall's angle does, within 22.5 degrees of X
// for 1 and of Y for 2, and 0 in between. From (0,0) to (10,3) the angle is about 16.7 degrees and
// gives 1, while (10,10) is at 45 and gives 0. Coincident ends give angle 0, hence 1.
int DirezioneParete(double xi, double yi, double xf, double yf, int telaio)
{
    if (telaio == 1 || telaio == 2)
        return telaio;
    constexpr double pi = 3.14159265358979323846, d = pi / 8;
    double a = std::atan2(yf - yi, xf - xi);
    // atan2 returns -pi to pi, while the bounds below run from 0 to 2 pi: -10 degrees becomes 350
    // and falls in the last range along X.
    if (a < 0)
        a += 2 * pi;
    // An angle a hair off a bound by rounding stays on the bound.
    const auto entro = [a](double da, double aa) { return a >= da - 1e-9 && a <= aa + 1e-9; };
    if (entro(0, d) || entro(pi - d, pi + d) || entro(2 * pi - d, 2 * pi))
        return 1;
    if (entro(pi / 2 - d, pi / 2 + d) || entro(3 * pi / 2 - d, 3 * pi / 2 + d))
        return 2;
    return 0;
}

std::vector<std::string> TabellaVerifichePareti(const std::vector<TParetePerVerifica>& pareti)
{
    std::vector<std::string> t = {"ID;ID_REF;DIR;NED_MAX;NED;VED;MED;VRD;MRD"};
    for (const auto& p : pareti) {
        // ID_REF repeats the wall's own number when it belongs to a frame and is 0 otherwise.
        std::string r = FmtInt(p.Id) + ";" + FmtInt(p.Telaio != 0 ? p.Id : 0) + ";" +
                        FmtInt(DirezioneParete(p.Xi, p.Yi, p.Xf, p.Yf, p.Telaio)) + ";";
        r += Fmt2(std::max(DaNAkN(p.NSdMax), 0.0)) + ";";
        // NED is derived from the same maximum and is not read separately: 50000 daN gives NED_MAX
        // 500.00 and NED 350.00 kN.
        r += Fmt2(std::fabs(0.7 * DaNAkN(p.NSdMax))) + ";";
        r += Fmt2(std::fabs(DaNAkN(p.VSd))) + ";";
        // Moments arrive in daN·cm, so 1000000 becomes 100.00 kN·m. The sign is dropped here as
        // for the shear.
        r += Fmt2(std::fabs(DaNcmAkNm(p.MSdMax))) + ";";
        r += Fmt2(std::fabs(DaNAkN(p.VRd))) + ";";
        r += Fmt2(std::fabs(DaNcmAkNm(p.MRd)));
        t.push_back(r);
    }
    return t;
}

std::vector<TParetePerVerifica> LeggiParetiPerVerifica(const TFiliTelai& telai)
{
    std::vector<TParetePerVerifica> v;
    std::error_code ec;
    // The error_code form does not throw. A missing file, or one that cannot be queried, gives an
    // empty list, and the table is then its header alone.
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"), ec))
        return v;
    const auto nel = [](const std::vector<int32_t>& fili, int32_t f) {
        return f > 0 && std::find(fili.begin(), fili.end(), f) != fili.end();
    };
    // The entry is a block of bytes, so the float is copied out with memcpy, which needs no
    // alignment. NaN and infinity become 0. The offset is not checked against the block's size.
    const auto single = [](const uint8_t* e, std::size_t o) {
        float x = 0;
        std::memcpy(&x, e + o, sizeof x);
        return std::isfinite(x) ? static_cast<double>(x) : 0.0;
    };
    // One record serves all the reads, so references into it, such as `e` below, hold only until
    // the next FileRead.
    auto r = std::make_unique<checkdata::TParete>();
    checkdata::TParete::FileApri(false);
    // The destructor closes the file on every way out, including an exception from a read. It is
    // declared after FileApri so that it runs only once the file has been opened.
    struct TChiudi {
        ~TChiudi() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        r->FileRead(i);
        if (r->Mater != checkdata::MatCA || !r->NewVer || !r->Sismica)
            continue;
        // The empty test protects the front() call further down.
        if (!r->New_Slu.Eseguita || r->New_Slu.DatiVer.DOP.empty())
            continue;
        TParetePerVerifica p;
        // The number is the record's position and not a count of the walls kept: if the first wall
        // that passes is at index 4, its ID is 5.
        p.Id = static_cast<int>(i) + 1;
        // Both end lines must belong to the same frame list. List 1 is tried first, so a wall
        // whose ends are in both lists goes to direction 1.
        p.Telaio = nel(telai.FiliTel1, r->Ni) && nel(telai.FiliTel1, r->Nf)   ? 1
                   : nel(telai.FiliTel2, r->Ni) && nel(telai.FiliTel2, r->Nf) ? 2
                                                                              : 0;
        p.Xi = r->Pi.X, p.Yi = r->Pi.Y, p.Xf = r->Pf.X, p.Yf = r->Pf.Y;
        const auto& e = r->New_Slu.DatiVer.DOP.front();
        const auto s = e.SollBaseElem();
        p.NSdMax = s.NSd_Max, p.MSdMax = s.MSd_Max;
        namespace P = checks::PezzoPareteCA;
        p.VSd = single(e.data(), P::VEd), p.VRd = single(e.data(), P::VRd), p.MRd = single(e.data(), P::MRd);
        v.push_back(p);
    }
    return v;
}

void ScriviTabellaVerifichePareti(const TFiliTelai& telai, const std::filesystem::path& cartella,
                                  std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaVerifichePareti(LeggiParetiPerVerifica(telai)), cartella / "F4_CLS_PAR_VER", log);
}

} // namespace dorarca

namespace dorarca {

// Divides the vertical bars between two edge zones and the web, judging by X alone. `r.FiBordo`
// must be set before the call, because the zone length reads it; the results are reset first, so a
// struct can be passed again.
void ZoneBordoParete(const TSezioneParete& sezione, TParetePerProgetto& r)
{
    r.LC = 0;
    r.AslW = r.AslB1 = r.AslB2 = 0;
    r.Zona1 = r.Zona2 = false;
    double xmin = 0, xmax = 0;
    bool primo = true;
    for (const auto& p : sezione.Contorno)
        for (const auto& q : p) {
            // The first point sets both limits, since starting from 0 would stretch a section
            // lying wholly on one side of the origin. An empty outline leaves both at 0.
            xmin = primo ? q.X : std::min<double>(xmin, q.X);
            xmax = primo ? q.X : std::max<double>(xmax, q.X);
            primo = false;
        }
    const double m = (xmin + xmax) / 2;
    struct TZona {
        bool Posta = false;
        double Da = 0, A = 0;
    } z1, z2;
    for (const auto& s : sezione.StaffeBordi) {
        if (s.empty())
            continue;
        double a = s.front().X, b = s.front().X;
        for (const auto& q : s) {
            a = std::min<double>(a, q.X);
            b = std::max<double>(b, q.X);
        }
        // A stirrup belongs to the half holding its centre. On a section from 0 to 300, one from 5
        // to 45 has its centre at 25, below 150, and goes to z1; one exactly on the middle goes to
        // z2.
        TZona& z = m > (a + b) / 2 ? z1 : z2;
        // Stirrups of the same half are merged into one span: 5 to 45 and 35 to 75 give 5 to 75.
        // `Posta` must be set last, as both lines test it to recognise the first stirrup.
        z.Da = z.Posta ? std::min(z.Da, a) : a;
        z.A = z.Posta ? std::max(z.A, b) : b;
        z.Posta = true;
    }
    // The tolerance keeps a bar lying on the stirrup's line inside, and a zone without stirrups
    // contains no bar.
    const auto dentro = [](const TZona& z, double x) { return z.Posta && x >= z.Da - 1e-4 && x <= z.A + 1e-4; };
    for (const auto& b : sezione.Barre) {
        // The diameter is in mm and the area in cm²: a 16 gives about 2.01. The else-if chain
        // below counts each bar once even where the zones overlap.
        const double area = std::numbers::pi * b.Fi * b.Fi / 400.0;
        if (dentro(z1, b.X)) {
            r.AslB1 += area;
            r.Zona1 = true;
        } else if (dentro(z2, b.X)) {
            r.AslB2 += area;
            r.Zona2 = true;
        } else {
            r.AslW += area;
        }
    }
    // From the wall's end to the far side of the stirrups of a zone that
    // holds bars (a stirrup around no bar bounds no edge zone).
    if (r.Zona1)
        r.LC = std::max(r.LC, z1.A - xmin + r.FiBordo / 20.0);
    // LC is the longer of the two zones, with half a stirrup diameter added, mm to cm. With xmin
    // 0, xmax 300, zones ending at 75 and starting at 235 and a stirrup of 10, the lengths are
    // 75.5 and 65.5, so LC is 75.5.
    if (r.Zona2)
        r.LC = std::max(r.LC, xmax - z2.Da + r.FiBordo / 20.0);
}

std::vector<std::string> TabellaProgettoPareti(const std::vector<TParetePerProgetto>& pareti)
{
    std::vector<std::string> t = {"ID;NP;H;L;S;HC;LC;H1;MAT_CLS;MAT_BAR;ASL_W;ALS_B1;ASL_B2;AST_W;AST_B1;AST_B2;ASD;"
                                  "ALFA_D;FI_WL;FI_WT;FI_BL;FI_BT;I_WL;I_WT;I_BL;I_BT;NL;CF"};
    for (const auto& p : pareti) {
        const double astW = AreaStaffeAlMetro(2, p.FiOr, 10 * p.PassoOr);
        const double astBordo = AreaStaffeAlMetro(2, p.FiBordo, 10 * p.PassoBordo);
        // An edge zone has the web's horizontal bars plus its own stirrups. A missing zone is
        // written as 0.01 and not as zero, as are the longitudinal areas below.
        const auto astB = [&](bool zona) { return zona ? astW + astBordo : 0.01; };
        // FiVCentro 0 is how the reader says that the vertical bars are the same along the whole
        // wall. Otherwise FiV and PassoV describe the edges and the Centro values the web: 16
        // every 10 and 12 every 20 give FI_WL 12, I_WL 20, FI_BL 16 and I_BL 10.
        const bool uniforme = p.FiVCentro == 0;
        const double asd = p.NumBarreFascio > 0 ? 4 * std::numbers::pi * p.FiBarreFascio * p.FiBarreFascio / 400.0 : 0;
        std::string r;
        const auto v = [&r](const std::string& x) { r += x + ";"; };
        // The calls from here on follow the header's 28 columns one by one, so a column must be
        // added or moved in both places.
        v(FmtInt(p.Id));
        v(FmtInt(p.NP));
        v(Fmt2(p.H));
        v(FmtInt(std::llround(p.L)));
        v(Fmt2(p.S));
        v(FmtInt(std::llround(p.HC)));
        v(Fmt2(p.LC));
        v(Fmt2(p.H1));
        v(FmtInt(p.MatCls));
        v(FmtInt(p.MatBar));
        v(Fmt2(p.AslW));
        v(Fmt2(p.Zona1 ? std::max(p.AslB1, 0.01) : 0.01));
        v(Fmt2(p.Zona2 ? std::max(p.AslB2, 0.01) : 0.01));
        v(Fmt2(astW));
        v(Fmt2(astB(p.Zona1)));
        v(Fmt2(astB(p.Zona2)));
        v(Fmt2(asd));
        v(Fmt2(p.NumBarreFascio > 0 ? p.AngFascio : 0.0));
        v(FmtInt(uniforme ? p.FiV : p.FiVCentro));
        v(FmtInt(p.FiOr));
        v(FmtInt(std::max(p.FiV, p.FiVCentro)));
        v(FmtInt(std::min(p.FiOr, p.FiBordo)));
        v(Fmt2(uniforme ? p.PassoV : p.PassoVCentro));
        v(Fmt2(p.PassoOr));
        v(Fmt2(p.PassoV));
        v(Fmt2(p.PassoBordo));
        v(FmtInt(p.NumLegature));
        v(Fmt2(p.Cop));
        t.push_back(r);
    }
    return t;
}

std::vector<TParetePerProgetto> LeggiParetiPerProgetto(const nubrel::TInputMovra& modello,
                                                       std::vector<std::string>& omessi)
{
    std::vector<TParetePerProgetto> v;
    std::error_code ec;
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"), ec))
        return v;
    const auto finito = [](double x) { return std::isfinite(x) ? x : 0.0; };
    auto rec = std::make_unique<checkdata::TParete>();
    checkdata::TParete::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        rec->FileRead(i);
        const auto& p = *rec;
        if (p.Mater != checkdata::MatCA || !p.NewVer || !p.Sismica)
            continue;
        const std::string nome = "F4_CLS_PAR_DSN: la parete " + std::to_string(i + 1) + " (fili " +
                                 std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + ")";
        // Unlike the other reader, this one reports a wall without a design in `omessi`. The test
        // also guards the front() call on DOP below.
        if (!p.New_Slu.Eseguita || p.New_Slu.DatiVer.DOP.empty()) {
            omessi.push_back(nome + " non ha il progetto allo SLU");
            continue;
        }
        // The section as the wall's sheet lays it out.
        checkdata::TInputPSCA in;
        auto g = std::make_unique<drawings::pareti::TGraficizzPSCA>();
        // A wall whose layout throws is reported and skipped, and the rest of the file is still
        // read. `in` and `g` are created anew for each wall, so nothing is left from the failed
        // one.
        try {
            drawings::pareti::GeneraDatiPareteTavole(modello, p, in);
            const drawings::pareti::TTavolaPSCA opzioni;
            drawings::pareti::CalcolaGraficizzPSCA(in, opzioni.Pref, p.New_Slu.DatiVer, *g);
        } catch (const vantor::EMovra& e) {
            omessi.push_back(nome + ": sezione non disposta (" + e.what() + ")");
            continue;
        }
        // A layout can also fail without throwing, by leaving BDatiGraf_Ok false. DIP is tested
        // here because its first entry supplies the material numbers below.
        if (!g->BDatiGraf_Ok || in.DIP.empty()) {
            omessi.push_back(nome + ": sezione non disposta (" +
                             (g->MotivoNonDisegnabile.empty() ? std::string("non disegnabile") : g->MotivoNonDisegnabile) +
                             ")");
            continue;
        }
        TParetePerProgetto r;
        r.Id = static_cast<int>(i) + 1;
        // Both end storeys count: from 2 to 4 makes 3.
        r.NP = p.PiaEstrSup - p.PiaEstrInf + 1;
        r.H = finito(p.HTot);
        r.L = finito(p.Luce);
        r.S = finito(p.Spess);
        r.Cop = finito(p.Cop);
        const auto& e = p.New_Slu.DatiVer.DOP.front();
        r.HC = finito(e.SollBaseElem().Altezza_Crit);
        r.H1 = in.Geom.VAltezze.empty() ? 0.0 : finito(in.Geom.VAltezze.front());
        r.MatCls = in.DIP.front().Mat.NumCls;
        r.MatBar = in.DIP.front().Mat.NumArmV;
        const auto a = drawings::pareti::LeggiDatiOutPannello(e).ArmProg;
        r.FiOr = a.ArmOr.DiametroProgetto;
        r.PassoOr = finito(a.ArmOr.Interax);
        r.FiV = a.ArmV.DiametroProgetto;
        r.PassoV = finito(a.ArmV.Interax);
        r.FiVCentro = a.BDispUnifArm ? 0 : a.ArmV.DiamProg_BlocInt;
        r.PassoVCentro = a.BDispUnifArm ? 0.0 : finito(a.ArmV.Interax_BlocInt);
        r.NumBarreFascio = a.ArmIncl.NumBarreFascio;
        r.FiBarreFascio = a.ArmIncl.FiBarreFascio;
        r.AngFascio = finito(a.ArmIncl.Ang_Incl_Fascio);
        r.NumLegature = a.DatiArmLegature.NumLegature_X_mq;
        // Must be filled before ZoneBordoParete is called, which adds half of this diameter to the
        // zone length.
        r.FiBordo = a.DatiArmTrasvAggBordiParete.Diametro;
        r.PassoBordo = finito(a.DatiArmTrasvAggBordiParete.Interasse);
        TSezioneParete s;
        const auto& sez = g->Sez_Tras_Or_PSCA;
        s.Contorno = sez.SezioneG;
        // The bars are reduced to X and diameter, which is all the split into zones uses.
        for (const auto& b : sez.VettArm)
            s.Barre.push_back({b.p.x, b.d});
        s.StaffeBordi = sez.Vett_Pol_InfBordi.VPol;
        ZoneBordoParete(s, r);
        v.push_back(r);
    }
    return v;
}

void ScriviTabellaProgettoPareti(const nubrel::TInputMovra& modello, const std::filesystem::path& cartella,
                                 std::vector<std::string>& log, std::vector<std::string>& omessi)
{
    SalvaTabellaDorarCA(TabellaProgettoPareti(LeggiParetiPerProgetto(modello, omessi)), cartella / "F4_CLS_PAR_DSN",
                        log);
}

} // namespace dorarca
