#include "modules/pendrel/Pdl_DatiInput.h"

#include <cmath>
#include <memory>

#include "checkdata/sections/USezioneLegnoCls.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace pendrel {

namespace {

// The member group of the envelope tables (the floor's members).
constexpr int GruppoAste = 4;

int NumComb(const Tpdl_class& m, int fase, int tipo)
{
    return m.GetNumCombinazioniFisse(fase, tipo) + m.GetDatiCC(fase).NumCombUtente(tipo);
}

void Tieni(float& d, double v)
{
    if (std::abs(v) > std::abs(d))
        d = static_cast<float>(v);
}

// The envelopes of phase `fase` (0 or 1); a floor of one phase has the
// first only and its message names no phase.
corlin::TPreparaDatiInviluppo& Richiesto(corlin::TPreparaDatiInviluppo* p, int fase, bool dueFasi)
{
    if (p == nullptr)
        throw vantor::ESituazioneNonPrevista(
            dueFasi ? "inviluppi della fase " + std::to_string(fase + 1) + " assenti per i dati delle verifiche del solaio"
                    : std::string("inviluppi del calcolo assenti per i dati delle verifiche del solaio"));
    return *p;
}

// Forces and deflections of one check type over its combinations.
void Esercizio(const Tpdl_class& m, int fase, int asta, corlin::TPreparaDatiInviluppo& inv, int tipo, TPuntiSoll* soll,
               TPuntiDef& def, corlin::TDatiInviluppo& lavoro)
{
    const int n = NumComb(m, fase, tipo);
    if (soll != nullptr)
        for (auto& p : *soll)
            p.assign(static_cast<std::size_t>(n), {});
    for (int c = 1; c <= n; ++c) {
        inv.getDatiInviluppoCombSingola(static_cast<corlin::TTipoVerifica>(tipo), c, lavoro);
        if (soll != nullptr) {
            const auto d = inv.GetDiagAstaUtente(asta, static_cast<corlin::TTipoVerifica>(tipo), lavoro, GruppoAste,
                                                 nullptr, 1.0);
            for (std::size_t p = 0; p < NumPuntiVerifica; ++p) {
                const auto& v = d.Max.Valori[p];
                (*soll)[p][static_cast<std::size_t>(c - 1)] = {static_cast<float>(v[3]), static_cast<float>(v[6]),
                                                               static_cast<float>(v[5]), 0.0f};
            }
        }
        const auto u = inv.GetDefoAstaUtente(asta, static_cast<corlin::TTipoVerifica>(tipo), lavoro, GruppoAste);
        for (std::size_t p = 0; p < NumPuntiVerifica; ++p) {
            Tieni(def[p], u.Min[p][5]);
            Tieni(def[p], u.Max[p][5]);
        }
    }
}

void Ultimi(const Tpdl_class& m, int fase, int asta, corlin::TPreparaDatiInviluppo& inv, TPuntiSoll& soll,
            corlin::TDatiInviluppo& lavoro, const checkdata::TSezioneCompostaSolaio* composta, double passo)
{
    const int n = NumComb(m, fase, TV_Slv);
    for (auto& p : soll)
        p.assign(static_cast<std::size_t>(n), {});
    for (int c = 1; c <= n; ++c) {
        inv.getDatiInviluppoCombSingola(TV_Slv, c, lavoro);
        const auto d = inv.GetDiagAstaUtente(asta, TV_Slv, lavoro, GruppoAste, nullptr, 1.0);
        for (std::size_t p = 0; p < NumPuntiVerifica; ++p) {
            const auto& v = d.Max.Valori[p];
            auto& e = soll[p][static_cast<std::size_t>(c - 1)];
            if (composta != nullptr) {
                const auto& k = *composta;
                const auto q = checkdata::CalcolaTensioniSezioneLegnoCls(v[5], v[3], v[6], k.a, k.n, k.ISol, k.IRinf,
                                                                         k.J0, k.Ieff, k.Asol, k.Arinf, k.Aeff,
                                                                         k.CoeffScorr, passo);
                e = {static_cast<float>(q.NRinf), static_cast<float>(q.VRinf), static_cast<float>(q.MRinf),
                     static_cast<float>(q.Fconn)};
            } else {
                e = {static_cast<float>(v[3]), static_cast<float>(v[6]), static_cast<float>(v[5]),
                     static_cast<float>(v[7])};
            }
        }
    }
}

} // namespace

Tpdl_DatiInput_ProgTCont BuildDatiInputVerifiche(const Tpdl_class& m, corlin::TPreparaDatiInviluppo* inv1,
                                                 corlin::TPreparaDatiInviluppo* inv2, bool inclInv)
{
    Tpdl_DatiInput_ProgTCont r;
    r.Nodi = m.Nodi();
    r.Solaio = m.Solaio();
    r.Cls = m.MatCLS();
    r.Acciaio = m.MatSteel();
    r.Barre = m.MatBarra();
    r.Legno = m.MatLegno();
    r.Tavolato = m.MatTavolato();
    r.DatiGen = m.DatiGen();
    r.TySolaio = m.TySolaio();
    if (m.NumAste() > 255)
        vantor::LanciaRangeError(m.NumAste(), 0, 255);
    r.NumAste = static_cast<uint8_t>(m.NumAste());
    r.Aste.resize(static_cast<std::size_t>(m.NumAste()));
    for (int k = 0; k < m.NumAste(); ++k) {
        auto& a = r.Aste[static_cast<std::size_t>(k)];
        const auto& ma = m.Aste()[static_cast<std::size_t>(k)];
        a.L = static_cast<float>(m.LunghezzaAsta(k));
        const auto& ni = vantor::At(m.Nodi(), ma.NodoI);
        const auto& nj = vantor::At(m.Nodi(), ma.NodoJ);
        a.VincIni = ni.Vincolo;
        a.VincFin = nj.Vincolo;
        a.LargIni = ni.LarghezzaAppoggio;
        a.LargFin = nj.LarghezzaAppoggio;
    }
    if (!inclInv)
        return r;
    auto lavoro = std::make_unique<corlin::TDatiInviluppo>();
    const bool dueFasi = m.TySolaio() == 0;
    const bool ta = r.DatiGen.TensioniAmmissibili();
    for (int k = 0; k < m.NumAste(); ++k) {
        auto& a = r.Aste[static_cast<std::size_t>(k)];
        const int asta = k + 1;
        auto& e1 = Richiesto(inv1, 0, dueFasi);
        std::unique_ptr<checkdata::TSezioneCompostaSolaio> composta;
        const auto& t = r.Solaio.DatiLegnoCls;
        const double passo = t.PassoConnettori();
        if (r.Solaio.TipoSolaioGrufo() == 11) {
            const auto& s = r.Solaio;
            const double h = s.MisuraProfilo() / 10.0, b = s.LarghezzaTravetto() / 10.0, i = s.Interasse() / 10.0;
            composta = std::make_unique<checkdata::TSezioneCompostaSolaio>(checkdata::CalcolaSezioneEfficaceLegnoCls(
                a.L / 10.0, h, s.SpessoreLamiera() / 10.0, std::max(0.0, i - b), b, i, t.SpessSoletta() / 10.0,
                10.0 * r.Legno.E0mean(), 10.0 * r.Cls.Ecm(), passo, t.KConnettori()));
        }
        Ultimi(m, 0, asta, e1, a.SollSluFaseGetto, *lavoro, composta.get(), passo);
        auto servizio = [&](int fase, corlin::TPreparaDatiInviluppo& inv) {
            if (ta) {
                Esercizio(m, fase, asta, inv, TV_TensioniAmmissibili, nullptr, a.DefRara, *lavoro);
                return;
            }
            Esercizio(m, fase, asta, inv, TV_Caratteristica, &a.SollRara, a.DefRara, *lavoro);
            Esercizio(m, fase, asta, inv, TV_Frequente, &a.SollFrequente, a.DefFrequente, *lavoro);
            Esercizio(m, fase, asta, inv, TV_QuasiPermanente, &a.SollQuasiPermanente, a.DefQuasiPerm, *lavoro);
        };
        if (dueFasi) {
            Esercizio(m, 0, asta, e1, TV_SleGetto, nullptr, a.DefFase0, *lavoro);
            auto& e2 = Richiesto(inv2, 1, dueFasi);
            Ultimi(m, 1, asta, e2, a.SollSlu, *lavoro, nullptr, passo);
            servizio(1, e2);
        } else {
            servizio(0, e1);
        }
    }
    return r;
}

} // namespace pendrel
