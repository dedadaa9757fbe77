#include "modules/dorarca/UPareteDorarCA.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UTelaiDorarCA.h"

namespace dorarca {

int DirezioneParete(double xi, double yi, double xf, double yf, int telaio)
{
    if (telaio == 1 || telaio == 2)
        return telaio;
    constexpr double pi = 3.14159265358979323846, d = pi / 8;
    double a = std::atan2(yf - yi, xf - xi);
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
        std::string r = FmtInt(p.Id) + ";" + FmtInt(p.Telaio != 0 ? p.Id : 0) + ";" +
                        FmtInt(DirezioneParete(p.Xi, p.Yi, p.Xf, p.Yf, p.Telaio)) + ";";
        r += Fmt2(std::max(DaNAkN(p.NSdMax), 0.0)) + ";";
        r += Fmt2(std::fabs(0.7 * DaNAkN(p.NSdMax))) + ";";
        r += Fmt2(std::fabs(DaNAkN(p.VSd))) + ";";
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
    if (!std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti"), ec))
        return v;
    const auto nel = [](const std::vector<int32_t>& fili, int32_t f) {
        return f > 0 && std::find(fili.begin(), fili.end(), f) != fili.end();
    };
    const auto single = [](const uint8_t* e, std::size_t o) {
        float x = 0;
        std::memcpy(&x, e + o, sizeof x);
        return std::isfinite(x) ? static_cast<double>(x) : 0.0;
    };
    auto r = std::make_unique<checkdata::TParete>();
    checkdata::TParete::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        r->FileRead(i);
        if (r->Mater != checkdata::MatCA || !r->NewVer || !r->Sismica)
            continue;
        if (!r->New_Slu.Eseguita || r->New_Slu.DatiVer.DOP.empty())
            continue;
        TParetePerVerifica p;
        p.Id = static_cast<int>(i) + 1;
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
