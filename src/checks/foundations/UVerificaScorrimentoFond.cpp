// Global sliding and overturning check of a building on its foundation.
#include "checks/foundations/UVerificaScorrimentoFond.h"

#include <cmath>
#include <numbers>

#include "platform/vantor/Flussi.h"
#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

constexpr float ScorNessunaAzione = 100000.0f;

void ScorScriviScorrimento(vantor::TFlusso& f, const TdatiOut_scorrimento& r)
{
    f.ScriviSingle(r.Vd);
    f.ScriviDouble(r.AreaTot);
    f.ScriviDouble(r.N);
    f.ScriviDouble(r.Sp);
    f.ScriviSingle(r.aderenza);
    f.ScriviSingle(r.attrito);
    f.ScriviSingle(r.CoeffS);
    f.ScriviDouble(r.Rd);
    f.ScriviSingle(r.S);
    f.ScriviByte(r.cod);
}

void ScorLeggiScorrimento(vantor::TFlusso& f, TdatiOut_scorrimento& r)
{
    r.Vd = f.LeggiSingle();
    r.AreaTot = f.LeggiDouble();
    r.N = f.LeggiDouble();
    r.Sp = f.LeggiDouble();
    r.aderenza = f.LeggiSingle();
    r.attrito = f.LeggiSingle();
    r.CoeffS = f.LeggiSingle();
    r.Rd = f.LeggiDouble();
    r.S = f.LeggiSingle();
    r.cod = f.LeggiByte();
}

void ScorScriviRibaltamento(vantor::TFlusso& f, const TdatiOut_Ribaltamento& r)
{
    f.ScriviSingle(r.p.x);
    f.ScriviSingle(r.p.y);
    for (double v : {r.N, r.Vd, r.PosN, r.Sp, r.Sa})
        f.ScriviDouble(v);
    for (float v : {r.ZVd, r.ZSP, r.ZSA, r.CoeffS})
        f.ScriviSingle(v);
    f.ScriviDouble(r.Mrib);
    f.ScriviDouble(r.Mstab);
    f.ScriviSingle(r.S);
    f.ScriviByte(r.cod);
}

void ScorLeggiRibaltamento(vantor::TFlusso& f, TdatiOut_Ribaltamento& r)
{
    r.p.x = f.LeggiSingle();
    r.p.y = f.LeggiSingle();
    for (double* v : {&r.N, &r.Vd, &r.PosN, &r.Sp, &r.Sa})
        *v = f.LeggiDouble();
    for (float* v : {&r.ZVd, &r.ZSP, &r.ZSA, &r.CoeffS})
        *v = f.LeggiSingle();
    r.Mrib = f.LeggiDouble();
    r.Mstab = f.LeggiDouble();
    r.S = f.LeggiSingle();
    r.cod = f.LeggiByte();
}

} // namespace

void AzzeraEquilibrioGlobale(TDatiEquilibrioGlobale& d)
{
    const int32_t v = d.versione;
    d = TDatiEquilibrioGlobale{};
    d.versione = v;
}

void ScriviEquilibrioGlobale(vantor::TFlusso& f, const TDatiEquilibrioGlobale& d)
{
    f.ScriviInteger(1);
    for (const auto& r : d.scorrimentoLungo)
        ScorScriviScorrimento(f, r);
    for (const auto& r : d.ribaltamento)
        ScorScriviRibaltamento(f, r);
    for (const auto& r : d.scorrimentoBreve)
        ScorScriviScorrimento(f, r);
    for (const auto& r : d.ribaltamentoBreve)
        ScorScriviRibaltamento(f, r);
}

void LeggiEquilibrioGlobale(vantor::TFlusso& f, TDatiEquilibrioGlobale& d)
{
    d.versione = f.LeggiInteger();
    for (auto& r : d.scorrimentoLungo)
        ScorLeggiScorrimento(f, r);
    for (auto& r : d.ribaltamento)
        ScorLeggiRibaltamento(f, r);
    for (auto& r : d.scorrimentoBreve)
        ScorLeggiScorrimento(f, r);
    for (auto& r : d.ribaltamentoBreve)
        ScorLeggiRibaltamento(f, r);
}

void ScriviFileEquilibrioGlobale(const TDatiEquilibrioGlobale& d, const std::filesystem::path& p)
{
    vantor::TFlussoMemoria m;
    ScriviEquilibrioGlobale(m, d);
    m.SalvaSuFile(p);
}

void LeggiFileEquilibrioGlobale(TDatiEquilibrioGlobale& d, const std::filesystem::path& p)
{
    if (!std::filesystem::exists(p)) {
        AzzeraEquilibrioGlobale(d);
        return;
    }
    vantor::TFlussoMemoria m;
    m.CaricaDaFile(p);
    LeggiEquilibrioGlobale(m, d);
}

uint8_t VerificaScorrimentoDirezione(TdatiOut_scorrimento& r)
{
    using vantor::Matematica::confrS;
    r.Rd = std::tan(r.attrito * std::numbers::pi / 180) * r.N + r.AreaTot * r.aderenza + r.Sp;
    if (confrS(r.Vd, 0, 2) == 0) {
        r.S = ScorNessunaAzione;
        r.cod = 0;
    } else {
        r.S = static_cast<float>(r.Rd / r.Vd);
        r.cod = confrS(r.S, r.CoeffS, 2) > 0 ? 0 : 1;
    }
    return r.cod;
}

uint8_t VerificaRibaltamentoDirezione(TdatiOut_Ribaltamento& r)
{
    using vantor::Matematica::confrS;
    r.Mrib = std::fabs((r.p.y - r.ZVd) * r.Vd) + std::fabs((r.p.y - r.ZSA) * r.Sa);
    r.Mstab = std::fabs((r.p.x - r.PosN) * r.N) + std::fabs((r.p.y - r.ZSP) * r.Sp);
    if (confrS(r.Mrib, 0, 2) == 0) {
        r.S = ScorNessunaAzione;
        r.cod = 0;
    } else {
        r.S = static_cast<float>(r.Mstab / r.Mrib);
        r.cod = confrS(r.S, r.CoeffS, 2) > 0 ? 0 : 1;
    }
    return r.cod;
}

void RisultanteSpinte(const std::vector<double>& quote, const std::vector<double>& forze, double& somma,
                      double& quota)
{
    somma = 0;
    double momento = 0;
    for (std::size_t i = 0; i < forze.size() && i < quote.size(); ++i) {
        somma += forze[i];
        momento += forze[i] * quote[i];
    }
    quota = vantor::Matematica::confrS(somma, 0, 2) == 0 ? 0 : momento / somma;
}

void VerificaScorrimentoRibaltamentoGlobale(const TDatiEquilibrioStruttura& d, TVetdatiOut_scorrimento& scor,
                                            TVetdatiOut_Ribaltamento& rib)
{
    using vantor::Matematica::confrS;
    double Ns = 0, Nr = 0, Vx = 0, Vy = 0;
    for (const TCarichiPiano& p : d.piani) {
        Ns += p.G1 * d.gG1s + p.G2 * d.gG2s + p.Q * d.gQs;
        Nr += p.G1 * d.gG1r + p.G2 * d.gG2r + p.Q * d.gQr;
        Vx += (p.W + p.psi2 * p.Qs) * d.SaX / d.g;
        Vy += (p.W + p.psi2 * p.Qs) * d.SaY / d.g;
    }
    // Thrusts by direction: a passive component along +X resists X−, an
    // active one along +X drives X+.
    std::array<double, 4> passivaScor{};
    std::array<std::vector<double>, 4> fp, zp, fa, za;
    for (const TSpintaParete& s : d.spinte) {
        auto smista = [&](double F, int pos, int neg) {
            const int c = confrS(F, 0, 2);
            if (c == 0)
                return;
            const double a = std::fabs(F);
            if (s.passiva) {
                const int dir = c > 0 ? neg : pos;
                passivaScor[static_cast<std::size_t>(dir)] += a * d.passivaScorrimento;
                fp[static_cast<std::size_t>(dir)].push_back(a * d.passivaRibaltamento);
                zp[static_cast<std::size_t>(dir)].push_back(s.z);
            } else {
                const int dir = c > 0 ? pos : neg;
                fa[static_cast<std::size_t>(dir)].push_back(a);
                za[static_cast<std::size_t>(dir)].push_back(s.z);
            }
        };
        smista(s.Fx, XPos, XNeg);
        smista(s.Fy, YPos, YNeg);
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const double V = k < 2 ? Vx : Vy;
        double Sa = 0, ZSA = 0, Sp = 0, ZSP = 0;
        RisultanteSpinte(za[k], fa[k], Sa, ZSA);
        RisultanteSpinte(zp[k], fp[k], Sp, ZSP);
        TdatiOut_scorrimento& s = scor[k];
        s = TdatiOut_scorrimento{};
        if (d.scorrimento) {
            s.Vd = static_cast<float>(V + Sa);
            s.AreaTot = d.areaTot;
            s.N = Ns;
            s.Sp = passivaScor[k];
            s.aderenza = static_cast<float>(d.aderenza);
            s.attrito = static_cast<float>(d.attrito);
            s.CoeffS = static_cast<float>(d.csScorrimento);
            VerificaScorrimentoDirezione(s);
        }
        TdatiOut_Ribaltamento& r = rib[k];
        r = TdatiOut_Ribaltamento{};
        r.p = d.perni[k];
        if (d.ribaltamento) {
            r.N = Nr;
            r.Vd = V;
            r.PosN = k < 2 ? d.xG : d.yG;
            r.Sp = Sp;
            r.Sa = Sa;
            r.ZVd = static_cast<float>(d.zG);
            r.ZSP = static_cast<float>(ZSP);
            r.ZSA = static_cast<float>(ZSA);
            r.CoeffS = static_cast<float>(d.csRibaltamento);
            VerificaRibaltamentoDirezione(r);
        }
    }
}

double PesoPlintoDiretto(int tipo, double gamma, double d3, double d4, double d5, double d6, double d8, double h0)
{
    const double g = gamma / 1e6;
    const double Ab = d5 * d6, At = d3 * d4;
    if (tipo == 11)
        return g * ((Ab + At + std::sqrt(Ab * At)) * d8 / 3 + Ab * h0);
    if (tipo == 12)
        return g * Ab * h0;
    return 0;
}

} // namespace checks
