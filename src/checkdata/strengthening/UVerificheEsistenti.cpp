#include "checkdata/strengthening/UVerificheEsistenti.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <filesystem>
#include <limits>
#include <memory>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/vantor/Controlli.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace checkdata {

namespace {
// Comparison at two decimals.
int Confr2(double a, double b)
{
    const double d = std::round(a * 100) - std::round(b * 100);
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}
} // namespace

void AggiungiRapportoDomandaCapacita(vantor::TNormativa sel, bool trovato, float rapporto, std::vector<float>& lista)
{
    if (!trovato || !(rapporto > 0))
        return;
    const float x = 1.0f / rapporto;
    if ((sel == vantor::TNormativa::DM2018 && Confr2(x, 1) >= 0) || (sel == vantor::TNormativa::Eurocodici && Confr2(x, 1) > 0))
        lista.push_back(x);
}

TApplicabilitaLineare ValutaApplicabilitaMetodoLineare(vantor::TNormativa sel, bool attiva, const std::vector<float>& l)
{
    TApplicabilitaLineare r;
    if (!attiva || (sel != vantor::TNormativa::DM2018 && sel != vantor::TNormativa::Eurocodici))
        return r;
    r.Eseguita = true;
    const std::size_t n = l.size();
    if (n > 0) {
        if (sel == vantor::TNormativa::DM2018) {
            double m = 0;
            for (float x : l)
                m += x;
            m /= static_cast<double>(n);
            double s = 0;
            for (float x : l)
                s += (x / m - 1) * (x / m - 1);
            r.Statistica = static_cast<float>(std::sqrt(s / static_cast<double>(n)));
            r.Applicabile = Confr2(r.Statistica, 0.5) <= 0;
        } else {
            const auto [mn, mx] = std::minmax_element(l.begin(), l.end());
            r.Statistica = *mx / *mn;
            r.Applicabile = Confr2(r.Statistica, 2.5) <= 0;
        }
    }
    char b[64];
    std::snprintf(b, sizeof b, "Coef. Var. Di/Ci = %1.2f", r.Statistica);
    r.Testo = std::string("Metodo lineare ") + (r.Applicabile ? "" : "non ") + "applicabile " +
              (sel == vantor::TNormativa::DM2018 ? "(\xC2\xA7" "C8.7.2.2.1)" : "(\xC2\xA7" "4.4.2)") + " : " + b;
    return r;
}

namespace {
// The smallest safety ratio of the sections the check wrote: the start and
// end ones, and the middle one wherever the check computed it. The record
// says which, not the preference of the moment: a middle section the check
// computed may govern, and one it left out holds zeros, whose ratio 0 is
// no result.
void MinimoValRes(const uint8_t* valRes, float& r)
{
    for (int k : {0, 2, 1}) {
        const uint8_t* e = valRes + DimValResSez * static_cast<std::size_t>(k);
        if (std::none_of(e, e + DimValResSez, [](uint8_t b) { return b != 0; }))
            continue;
        float v;
        std::memcpy(&v, e + OffCoeffSicValRes, 4);
        r = std::min(r, v);
    }
}

// The bending block of a span or a column: when it ran and computed its
// safety ratios, their minimum enters `r`.
template <class B>
bool RapportoFlessione(const B& pf, float& r)
{
    if (!pf.Bool(B::Eseguita) || !TRecordCodiciErroriVer::CoeffSicCalcolati(pf.data() + B::EsitoVerificaSlu))
        return false;
    MinimoValRes(pf.data() + B::ValResSezTrave, r);
    return true;
}

template <class F>
void PerOgniRecord(const std::string& suffisso, void (*apri)(bool), void (*chiudi)(), int64_t (*dim)(), F&& leggi)
{
    if (!std::filesystem::exists(NomeFileLavoro(suffisso)))
        return;
    apri(false);
    struct Chiudi {
        void (*c)();
        ~Chiudi() { c(); }
    } ch{chiudi};
    const int64_t n = dim();
    for (int64_t i = 0; i < n; ++i)
        leggi(i);
}
} // namespace

TApplicabilitaLineare VerificaApplicabilitaMetodoLineare(vantor::TNormativa selettore, const corlin::TDatiCalcoloPGA& pga)
{
    return VerificaApplicabilitaMetodoLineare(selettore, pga.getPreferenze().VerificaApplicabilitaLineare != 0);
}

bool ElementoRinforzatoPGA(const corlin::TPGA_PreferenzeCalcolo& p, bool conRinforzo, bool conCamicia)
{
    return (conRinforzo && p.ApplicaRinforzi != 0) || conCamicia;
}

bool AzioniElastichePGA(const corlin::TPGA_PreferenzeCalcolo& p, bool rinforzato, bool conArmature)
{
    return conArmature && (rinforzato ? p.TaglioRinforzatiQ15 : p.TaglioEsistentiQ15) != 0;
}

TApplicabilitaLineare VerificaApplicabilitaMetodoLineare(vantor::TNormativa sel, bool attiva)
{
    if (!attiva || (sel != vantor::TNormativa::DM2018 && sel != vantor::TNormativa::Eurocodici))
        return {};
    std::vector<float> lista;
    const auto prendi = [&](uint8_t tipoPGA) { return sel == vantor::TNormativa::DM2018 || tipoPGA == TEPGA_Duttile; };
    constexpr float Max = std::numeric_limits<float>::max();

    auto col = std::make_unique<TColonna>();
    PerOgniRecord(".Colonne", &TColonna::FileApri, &TColonna::FileChiudi, &TColonna::FileSize, [&](int64_t i) {
        col->FileRead(i);
        if (!prendi(col->TipoElementoPGA))
            return;
        float r = Max;
        bool trovato = false;
        if (col->Mater == MatCA && !col->Mat_CA.SezComp) {
            const auto pf = col->Mat_CA.PreFle(0);
            trovato = RapportoFlessione(pf, r);
            if (trovato && col->Mat_CA.FlessioneRetta())
                MinimoValRes(pf.data() + TColonnaPreFleSLU::ValResSezTraveY, r);
        }
        AggiungiRapportoDomandaCapacita(sel, trovato, r, lista);
    });
    col.reset();

    auto cam = std::make_unique<TCampata>();
    PerOgniRecord(".Campate", &TCampata::FileApri, &TCampata::FileChiudi, &TCampata::FileSize, [&](int64_t i) {
        cam->FileRead(i);
        if (!prendi(cam->TipoElementoPGA))
            return;
        float r = Max;
        bool trovato = false;
        if (cam->Mater == MatCA && !cam->eSer())
            trovato = RapportoFlessione(cam->Mat_CA.PreFle(0), r);
        AggiungiRapportoDomandaCapacita(sel, trovato, r, lista);
    });
    cam.reset();

    auto par = std::make_unique<TParete>();
    PerOgniRecord(".Pareti", &TParete::FileApri, &TParete::FileChiudi, &TParete::FileSize, [&](int64_t i) {
        par->FileRead(i);
        if (!prendi(par->TipoElementoPGA) || par->Mater != MatCA)
            return;
        float r = Max;
        bool trovato = false;
        if (par->NewVer) {
            if (par->New_Slu.Eseguita) {
                trovato = true;
                for (const auto& e : par->New_Slu.DatiVer.DOP)
                    r = std::min({r, e.Get<float>(D_P_CoeffSic_Ver), e.Get<float>(DSec_CoeffSic_Ver)});
            }
        } else {
            if (par->NumPezzi > 10)
                vantor::LanciaRangeError(par->NumPezzi, 0, 10);
            for (int k = 1; k <= par->NumPezzi; ++k) {
                const std::size_t o = TPareteReg::OffSez(k);
                if (par->Re_Slu.Get<uint8_t>(o + FlexEseguita_Maschio) == 0)
                    continue;
                trovato = true;
                for (const std::size_t s : {SezioneParete0, SezioneParete1})
                    r = std::min({r, par->Re_Slu.Get<float>(o + s + D_P_CoeffSic_Ver),
                                  par->Re_Slu.Get<float>(o + s + DSec_CoeffSic_Ver)});
            }
        }
        AggiungiRapportoDomandaCapacita(sel, trovato, r, lista);
    });
    return ValutaApplicabilitaMetodoLineare(sel, true, lista);
}

bool ScegliVerificaDuttilitaGovernante(TEsitoDuttilita& d, TEsitoDuttilita& c, float& passo)
{
    if (d.Eseguita && !c.Eseguita) {
        passo = d.Passo;
        return d.Esito;
    }
    if (!d.Eseguita) {
        passo = c.Passo;
        return c.Esito;
    }
    // Both ran.
    if (d.Esito != c.Esito) {
        if (d.Esito) {
            c.Eseguita = false;
            passo = d.Passo;
            return d.Esito;
        }
        d.Eseguita = false;
        passo = c.Passo;
        return c.Esito;
    }
    if (d.Esito)
        passo = d.Passo > c.Passo ? d.Passo : c.Passo; // ties to the pressure route
    else
        passo = d.Passo < c.Passo ? d.Passo : c.Passo;
    return c.Esito;
}

float DividiPerFattori(const TFattoriStruttura& f, float x)
{
    // An unordered comparison (NaN) counts as non-zero.
    if (!(f.F1 == 0) && !(f.F2 == 0))
        return x / f.F2 / f.F1;
    return x;
}

float CoefficienteDaFattoreStruttura(bool valutazione, uint8_t classe, float qX, float qY, bool flag, float x)
{
    float a;
    if (valutazione)
        a = flag ? (x * x - 1) / 4 : 2.0f;
    else if (classe == 4)
        a = 1;
    else {
        const float q = std::max(qX, qY);
        a = (q * q - 1) / 4;
    }
    return std::max(1.0f, a);
}

TDatiDirezione DatiSismiciDirezione(bool attivo, const TDatiSismiciGenerali* g, double angolo)
{
    TDatiDirezione r;
    if (!attivo || !g)
        return r;
    r.Codice = g->CodiceSismico;
    r.T = static_cast<float>(RaggioEllisseAngolo(angolo, g->T2, g->T1));
    r.T90 = static_cast<float>(RaggioEllisseAngolo(angolo + 90, g->T2, g->T1));
    if (g->FattoriX.Attivo && g->FattoriY.Attivo) {
        const float q0Y = DividiPerFattori(g->FattoriY, g->qY), q0X = DividiPerFattori(g->FattoriX, g->qX);
        r.q0 = static_cast<float>(RaggioEllisseAngolo(angolo, q0Y, q0X));
        r.q090 = static_cast<float>(RaggioEllisseAngolo(angolo + 90, q0Y, q0X));
    } else {
        r.q0 = r.q090 = 3;
    }
    r.q = static_cast<float>(RaggioEllisseAngolo(angolo, g->qY, g->qX));
    r.q90 = static_cast<float>(RaggioEllisseAngolo(angolo + 90, g->qY, g->qX));
    return r;
}

TDATIVerDuttilita DatiDuttilitaParete(bool attivo, const TDatiSismiciGenerali* g, double angolo, uint8_t tipo)
{
    const auto d = DatiSismiciDirezione(attivo, g, angolo);
    TDATIVerDuttilita r;
    r.Tipo = tipo;
    r.Codice = d.Codice;
    r.T = d.T;
    r.q0 = d.q0;
    r.q = d.q;
    return r;
}

} // namespace checkdata
