// Deformation capacity of ductile existing columns: the demands, the
// strengthening's section and the collapse-rotation walk, and the records.
#include "checks/strengthening/UCapacitaDeformativaPilastro.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checks/sections/UVerificheSLU2.h"
#include "platform/vantor/Errori.h"

namespace checks {

double ModuloElasticoCalcestruzzo(double fcm)
{
    if (!(fcm > 0) || !std::isfinite(fcm))
        throw vantor::EMovra("Resistenza del calcestruzzo non valida per il modulo elastico");
    // 22000 (fcm[MPa]/10)^0.3 MPa; fcm[MPa]/10 = fcm[daN/cm²]/100.
    return 10 * 22000 * std::pow(fcm / 100, 0.3);
}

TDomandaRotaz_Et_Lv_ELEMENTO DomandeRotazionePilastro(const std::array<std::vector<TDatoDuttilePilastro>, 2>& duttili)
{
    TDomandaRotaz_Et_Lv_ELEMENTO r;
    for (std::size_t e = 0; e < 2; ++e) {
        const auto& v = duttili[e];
        if (v.size() < 2)
            continue;
        r[e].resize(v.size() - 1);
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            const auto& s = v[i + 1];
            r[e][i] = {s.N, s.ThetaX, s.LvX, s.MX, s.ThetaY, s.LvY, s.MY};
        }
    }
    return r;
}

namespace {

bool NumeroPositivoCapDef(double v) { return v > 0 && std::isfinite(v); }

quarnet::TSezioneNew RettangoloCapDef(double B, double H, const quarnet::TvetFerri& ferri)
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    const float x = static_cast<float>(B / 2), y = static_cast<float>(H / 2);
    p.Vertici = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    s.Poligoni.push_back(p);
    s.Ferri = ferri;
    return s;
}

} // namespace

TEsitoCapDefPilastro VerificaCapacitaDeformativaPilastro(const TDatiCapDefPilastro& d)
{
    TEsitoCapDefPilastro r;
    // Only ductile members have a deformation capacity to check; an element
    // not yet sorted only at the first step, when its class is being found.
    const bool duttile = d.TipoElementoPGA == checkdata::TEPGA_Duttile;
    const bool daClassificare = d.TipoElementoPGA == checkdata::TEPGA_Non_Elaborato && d.PrimoPassoPGA;
    if (!duttile && !daClassificare)
        return r;
    if (!NumeroPositivoCapDef(d.b) || !NumeroPositivoCapDef(d.Circolare ? d.b : d.h))
        throw vantor::EMovra("Sezione del pilastro senza dimensioni: capacità deformativa non calcolabile");
    if (!NumeroPositivoCapDef(d.fc) || !NumeroPositivoCapDef(d.fy) || !NumeroPositivoCapDef(d.Es))
        throw vantor::EMovra("Resistenze dei materiali del pilastro non valide: capacità deformativa non calcolabile");
    for (const auto& s : d.Sezioni)
        if (s.Ferri.empty() || s.Poligoni.empty())
            throw vantor::EMovra("Sezione del pilastro senza armature: capacità deformativa non calcolabile");

    // The demands, entry i from ductile-data entry i + 1.
    const TDomandaRotaz_Et_Lv_ELEMENTO dom = DomandeRotazionePilastro(d.Duttili);
    // The smallest longitudinal bar of the given bars.
    for (const auto& s : d.Sezioni)
        for (const auto& f : s.Ferri)
            r.DiamMinLongitudinale = std::min<double>(r.DiamMinLongitudinale, f.Diam > 0 ? f.Diam : f.DiamNom);

    // The capacity input.
    TMembroCorda m;
    m.b = d.b;
    m.h = d.Circolare ? d.b : d.h;
    m.Circolare = d.Circolare;
    m.Opzioni.R2 = d.DettagliSismici;
    // The life-safety state takes three quarters of θu, collapse the whole.
    m.Opzioni.R1 = d.StatoLimite != 8;
    m.Opzioni.GammaEl = true;
    m.Opzioni.DiamStaffa = d.DiamStaffe;
    m.Opzioni.Passo = d.PassoStaffe;
    double fc = d.fc;
    quarnet::TSezioneNew sezioni[2] = {d.Sezioni[0], d.Sezioni[1]};
    bool camiciaCA = false;
    if (d.Rinforzo == TRinforzoCapDefPilastro::CamiciaCA && !d.Circolare &&
        (d.CamiciaAb > 0 || d.CamiciaAa > 0)) {
        // The jacket's thicknesses twice on each dimension; its bars carry
        // their force in the existing steel.
        for (int e = 0; e < 2; ++e) {
            const auto j = SezionePilastroIncamiciato(d.Sezioni[std::size_t(e)], d.b, d.h, d.CamiciaAb, d.CamiciaAa,
                                                      d.BarreCamicia, d.RapportoAcciaio, d.fc,
                                                      d.fcCamicia > 0 ? d.fcCamicia : d.fc);
            if (!j.Valido)
                throw vantor::EMovra("Incamiciatura in c.a. del pilastro non valida: capacità deformativa non "
                                     "calcolabile");
            sezioni[e] = j.Sezione;
            m.b = j.B;
            m.h = j.H;
            fc = j.fc;
        }
        camiciaCA = true;
    }
    // A circle with its own outline; a rectangle rebuilt when a jacket
    // changed it.
    if (camiciaCA)
        for (auto& s : sezioni)
            s = RettangoloCapDef(m.b, m.h, s.Ferri);
    // A steel strengthening and a jacket take the secant modulus of their
    // concrete; otherwise the member's own modulus when it has one.
    const bool moduloProprio = d.Rinforzo == TRinforzoCapDefPilastro::Nessuno || d.Rinforzo == TRinforzoCapDefPilastro::Frp;
    r.Ec = moduloProprio && NumeroPositivoCapDef(d.Ec) ? d.Ec : ModuloElasticoCalcestruzzo(fc);
    r.b = m.b;
    r.h = m.h;
    for (std::size_t e = 0; e < 2; ++e) {
        auto& est = m.Estremi[e];
        est.Sezione = sezioni[e];
        est.NumeroSezione = d.NumeriSezione[e];
        est.Materiali.fc = fc;
        est.Materiali.Ec = r.Ec;
        est.Materiali.fy = d.fy;
        est.Materiali.Es = d.Es;
        for (const auto& q : dom[e]) {
            TCombinazioneCorda c;
            c.N = q.N;
            c.M1 = q.M1;
            c.Lv1 = q.Lv1;
            c.Delta1 = q.Theta1 * q.Lv1;
            c.M2 = q.M2;
            c.Lv2 = q.Lv2;
            c.Delta2 = q.Theta2 * q.Lv2;
            est.Combinazioni.push_back(c);
        }
    }

    const bool strisce = d.StrisceFrp[0].Rinforzato || d.StrisceFrp[1].Rinforzato;
    const bool fasce = d.Fasce[0].Presente || d.Fasce[1].Presente;
    if (d.Snervamento) {
        // θy: the confinement does not change it; a jacket cuts it below.
        r.Capacita = VerificaRotazioneSnervamentoPilastro(m);
    } else if (d.Rinforzo == TRinforzoCapDefPilastro::Frp && strisce) {
        TMembroCordaRinforzato mr;
        mr.Membro = m;
        mr.Estremi = d.StrisceFrp;
        mr.R5 = !m.Opzioni.R1;
        r.Capacita = VerificaRotazioneUltimaPilastroRinforzato(mr);
    } else if (d.Rinforzo != TRinforzoCapDefPilastro::Nessuno && fasce) {
        TPilastroFasciatoCA p;
        p.Membro = m;
        p.Estremi = d.Fasce;
        for (auto& f : p.Estremi)
            if (f.Presente && d.Rinforzo == TRinforzoCapDefPilastro::Acciaio && !f.Acciaio)
                f.Presente = false; // a steel strengthening confines by its steel only
        p.fyw = d.fyw;
        p.Copriferro = d.Copriferro;
        p.Bracci = d.Bracci;
        r.Capacita = VerificaRotazioneUltimaPilastroFasciato(p);
    } else {
        r.Capacita = VerificaRotazioneUltimaPilastro(m);
    }
    if (camiciaCA)
        RiduciCapacitaCorda(r.Capacita, FattoreCamiciaCA, !d.Snervamento);
    r.Eseguita = true;
    return r;
}

void ScriviVoceCapacitaDeformativa(uint8_t* p, const TVoceCapacitaCorda& v)
{
    auto metti = [&](std::size_t o, auto x) { std::memcpy(p + o, &x, sizeof x); };
    auto F = [](double x) { return static_cast<float>(std::isfinite(x) ? x : 0.0); };
    std::memset(p, 0, 52);
    metti(0, static_cast<int32_t>(v.Sezione));
    metti(4, static_cast<int32_t>(v.Combinazione));
    metti(8, F(v.N));
    metti(12, F(v.M));
    metti(16, F(v.Domanda));
    metti(20, F(v.Capacita));
    metti(24, F(v.Rapporto));
    metti(28, F(v.Lv));
    metti(32, F(v.Lpl));
    metti(36, F(v.PhiY));
    metti(40, F(v.PhiU));
    metti(44, F(v.ThetaY));
}

void ScriviCapacitaDeformativaPilastro(checkdata::TColonna& c, int ls, const TEsitoCapDefPilastro& e,
                                       bool dopoPrimoPasso, bool richiesta)
{
    if (!e.Eseguita || !dopoPrimoPasso || !richiesta)
        return;
    using P = checkdata::TColonnaPreFleSLU;
    const auto pf = c.Mat_CA.PreFle(ls);
    pf.SetBool(P::VerCapDefDs, true);
    pf.SetBool(P::VerCapDefDs + 1, e.Capacita.Verificata);
    // The foot's planes first, then the head's (Voci: 0 the head, 1 the foot).
    for (std::size_t est = 0; est < 2; ++est)
        for (std::size_t piano = 0; piano < 2; ++piano)
            ScriviVoceCapacitaDeformativa(pf.data() + P::VerCapDefDs + 2 + (2 * (1 - est) + piano) * 52,
                                          e.Capacita.Voci[est][piano]);
    // The foot alone: its two planes, and its own run flag and code.
    const auto piede = c.Mat_CA.CapDefPiede(ls);
    bool piedeOk = true;
    for (std::size_t piano = 0; piano < 2; ++piano) {
        const auto& v = e.Capacita.Voci[1][piano];
        ScriviVoceCapacitaDeformativa(piede.data() + 52 * piano, v);
        if (v.Combinazione > 0 && v.Rapporto < 1)
            piedeOk = false;
    }
    pf.SetBool(P::EsitoVerificaSlu + 68, true);
    pf.SetB(P::EsitoVerificaSlu + 67, piedeOk ? 0 : CodiceSluNonVerificata);
}

} // namespace checks
