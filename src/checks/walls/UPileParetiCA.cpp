#include "checks/walls/UPileParetiCA.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"

namespace checks {

TStatoVerticaliElemento StatoVerticaliRecordParete(const checkdata::TParete& p, bool cassero)
{
    TStatoVerticaliElemento st;
    st.Dati.Spessore = p.Spess;
    st.Dati.Cassero = cassero;
    const auto& dop = p.New_Slu.DatiVer.DOP;
    if (!p.New_Slu.Eseguita || dop.empty())
        return st;
    namespace M = PezzoMaschioAperture;
    const auto codDati = [](const uint8_t* e) {
        return e[checkdata::TDatiOut_Elem::ByteRisProgEtVer + PezzoPareteCA::CodDati];
    };
    bool maschi = false;
    for (const auto& row : dop) {
        const uint8_t* e = row.data();
        if (e[M::Base + M::Marca] != M::MarcaMaschio)
            continue;
        maschi = true;
        float passo = 0;
        std::memcpy(&passo, e + PezzoPareteCA::Passo, sizeof passo);
        AggiungiVerticaliElemento(st, codDati(e), e[PezzoPareteCA::Fi], passo);
    }
    if (maschi)
        return st;
    // A storey without openings: its bars with the base section; a banded
    // layout gives its web's rows (its confined ends are its own).
    const uint8_t* e = dop.front().data();
    checkdata::TDatiArm av{};
    std::memcpy(&av, e + ElemPareteCA::ArmV, sizeof av);
    const double passo = av.DiamProg_BlocInt > 0 ? av.Interax_BlocInt : av.Interax;
    uint8_t cod = codDati(e);
    if (dop.size() > 1 && cod == 0)
        cod = codDati(dop[1].data());
    AggiungiVerticaliElemento(st, cod, av.DiametroProgetto, passo);
    return st;
}

double RapportoMomentiBaseRecordParete(const checkdata::TParete& p)
{
    const auto& dop = p.New_Slu.DatiVer.DOP;
    if (!p.New_Slu.Eseguita || dop.empty())
        return 0;
    namespace M = PezzoMaschioAperture;
    auto single = [](const uint8_t* e, std::size_t o) {
        float v = 0;
        std::memcpy(&v, e + o, sizeof v);
        return std::isfinite(v) ? std::fabs(static_cast<double>(v)) : 0.0;
    };
    double mrd = 0, med = 0;
    bool maschi = false;
    // A pier's rows come in pairs, its base section first.
    std::size_t pezzo = 0;
    for (const auto& row : dop) {
        const uint8_t* e = row.data();
        if (e[M::Base + M::Marca] != M::MarcaMaschio)
            continue;
        maschi = true;
        if (pezzo++ % 2 != 0)
            continue;
        mrd += single(e, PezzoPareteCA::MRd);
        med += single(e, PezzoPareteCA::MEd);
    }
    if (!maschi) {
        mrd = single(dop.front().data(), PezzoPareteCA::MRd);
        med = single(dop.front().data(), PezzoPareteCA::MEd);
    }
    return med > 0 && mrd > 0 ? mrd / med : 0.0;
}

bool PianoPilaParete(const checkdata::TParete& p)
{
    return p.Mater == checkdata::MatCA && p.NewVer && p.Elem.Conta() == 1;
}

std::vector<std::vector<std::size_t>> PileParetiApert(const std::vector<const checkdata::TParete*>& pareti)
{
    using TChiave = std::tuple<int32_t, int32_t, int, int>;
    std::map<TChiave, std::vector<std::size_t>> gruppi;
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const checkdata::TParete* p = pareti[k];
        if (!p || !PianoPilaParete(*p) || p->PiaEstrSup <= p->PiaEstrInf)
            continue;
        gruppi[{std::min(p->Ni, p->Nf), std::max(p->Ni, p->Nf), p->PiaEstrInf, p->PiaEstrSup}].push_back(k);
    }
    std::vector<std::vector<std::size_t>> pile;
    for (auto& [chiave, v] : gruppi) {
        (void)chiave;
        std::stable_sort(v.begin(), v.end(),
                         [&](std::size_t a, std::size_t b) { return pareti[a]->Piano < pareti[b]->Piano; });
        std::vector<std::size_t> pila;
        for (std::size_t k : v) {
            // A storey held twice, or a gap, ends the pile there.
            if (!pila.empty() && pareti[k]->Piano != pareti[pila.back()]->Piano + 1) {
                if (pila.size() >= 2)
                    pile.push_back(pila);
                pila.clear();
            }
            pila.push_back(k);
        }
        if (pila.size() >= 2)
            pile.push_back(pila);
    }
    std::sort(pile.begin(), pile.end(), [](const auto& a, const auto& b) {
        return *std::min_element(a.begin(), a.end()) < *std::min_element(b.begin(), b.end());
    });
    return pile;
}

bool CasseroPianoPila(const nubrel::TInputMovra& m, const checkdata::TParete& p)
{
    if (p.Elem.Conta() < 1)
        return false;
    const auto& id = p.Elem.Id[1];
    if (id.LocPia < 1 || id.LocNum < 1 || id.LocNum > m.Muri.numElementi(id.LocPia))
        return false;
    return PareteCassero(m, m.Muri.getMuro(id.LocNum, id.LocPia));
}

std::vector<bool> UniformaPileParetiApert(const std::vector<checkdata::TParete*>& pila,
                                          const std::vector<bool>& cassero, bool diametri, bool interassi,
                                          const std::function<void(std::size_t, uint8_t, double)>& ricontrolla)
{
    // The spacings come from the records, kept in single precision: the
    // bound is taken a hair wider (1e-6), so that rows laid exactly at the
    // pile's closest spacing are not tightened by the store's rounding.
    //
    // The storeys above the base take the base's MRd/MEd for their shear:
    // when a round lays the base again and its ratio moves, every storey
    // above checked with the old one is checked once more, within the
    // bounds it was last checked in (none for a storey the rounds have not
    // touched), so that none keeps the shear of a base no longer laid.
    const std::size_t n = pila.size();
    std::vector<uint8_t> fiUltimo(n, 0);
    std::vector<double> passoUltimo(n, 0.0);
    const double rapportoIniziale = n > 0 ? RapportoMomentiBaseRecordParete(*pila[0]) : 0.0;
    std::vector<double> rapportoUsato(n, rapportoIniziale);
    std::vector<bool> ancora(n, false);
    auto controlla = [&](std::size_t k, uint8_t fi, double passo) {
        fiUltimo[k] = fi;
        passoUltimo[k] = passo;
        ricontrolla(k, fi, passo);
        rapportoUsato[k] = RapportoMomentiBaseRecordParete(*pila[0]);
    };
    auto rifatti = UniformaArmatureElementi(
        n, diametri, interassi,
        [&](std::size_t k) { return StatoVerticaliRecordParete(*pila[k], k < cassero.size() && cassero[k]); },
        [&](std::size_t k, uint8_t fi, double passo) {
            controlla(k, fi, passo > 0 ? passo * (1 + 1e-6) : passo);
            if (k != 0)
                return;
            const double r = rapportoUsato[0];
            for (std::size_t j = 1; j < n; ++j)
                if (rapportoUsato[j] != r) {
                    controlla(j, fiUltimo[j], passoUltimo[j]);
                    ancora[j] = true;
                }
        });
    for (std::size_t k = 0; k < n; ++k)
        rifatti[k] = rifatti[k] || ancora[k];
    return rifatti;
}

void UniformaPianoPilaParete(const nubrel::TInputMovra& m, const std::vector<const checkdata::TParete*>& pareti,
                             std::size_t indice, checkdata::TParete& p, TRisorseVerifica& ris,
                             const TRegistroVerificatori& reg, TRisultatoElemento& e)
{
    const auto& pref = checkdata::PreferenzeVerifiche().Slu.PareteCA;
    if (!pref.UniformaDiametri && !pref.UniformaInterassi)
        return;
    if (ris.InviluppoBase != corlin::TV_SLV || ris.PassoPGA ||
        m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto)
        return;
    const auto pile = PileParetiApert(pareti);
    for (const auto& pila : pile) {
        const auto qui = std::find(pila.begin(), pila.end(), indice);
        if (qui == pila.end())
            continue;
        // The other storeys as the run's first pass checked them: from
        // scratch, without bounds, on copies.
        std::vector<std::unique_ptr<checkdata::TParete>> copie;
        std::vector<checkdata::TParete*> piani;
        std::vector<bool> cassero;
        const uint8_t fi0 = ris.FiVertMinUniformeParete;
        const double passo0 = ris.PassoVertMaxUniformeParete;
        const double rapporto0 = ris.RapportoMomentiBaseParete;
        ris.FiVertMinUniformeParete = 0;
        ris.PassoVertMaxUniformeParete = 0;
        // The storeys above the base take the base's MRd/MEd, as the run's
        // pile pass gives them.
        auto rapportoBase = [&](std::size_t k) {
            return k == 0 || piani.empty() ? 0.0 : RapportoMomentiBaseRecordParete(*piani[0]);
        };
        for (std::size_t k : pila) {
            if (k == indice)
                piani.push_back(&p);
            else {
                copie.push_back(std::make_unique<checkdata::TParete>(*pareti[k]));
                ris.RapportoMomentiBaseParete = rapportoBase(piani.size());
                VerificaParete(*copie.back(), ris, reg);
                piani.push_back(copie.back().get());
            }
            cassero.push_back(CasseroPianoPila(m, *piani.back()));
        }
        const std::size_t j = static_cast<std::size_t>(qui - pila.begin());
        UniformaPileParetiApert(piani, cassero, pref.UniformaDiametri, pref.UniformaInterassi,
                                [&](std::size_t k, uint8_t fi, double passo) {
                                    ris.FiVertMinUniformeParete = fi;
                                    ris.PassoVertMaxUniformeParete = passo;
                                    ris.RapportoMomentiBaseParete = rapportoBase(k);
                                    auto r = VerificaParete(*piani[k], ris, reg);
                                    if (k == j)
                                        e = std::move(r);
                                });
        ris.FiVertMinUniformeParete = fi0;
        ris.PassoVertMaxUniformeParete = passo0;
        ris.RapportoMomentiBaseParete = rapporto0;
        return;
    }
}

void UniformaPianoPilaRiverifica(const nubrel::TInputMovra& m, checkdata::TParete& p, TRisorseVerifica& ris,
                                 const TRegistroVerificatori& reg, TRisultatoElemento& e)
{
    if (!PianoPilaParete(p))
        return;
    if (ris.InviluppoBase != corlin::TV_SLV || ris.PassoPGA ||
        m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto)
        return;
    const auto& pref = checkdata::PreferenzeVerifiche().Slu.PareteCA;
    auto& f = checkdata::FilePareti();
    std::vector<std::unique_ptr<checkdata::TParete>> pareti;
    {
        checkdata::TAperturaAutomatica apertura(f);
        const int64_t n = checkdata::TParete::FileSize();
        for (int64_t k = 0; k < n; ++k) {
            pareti.push_back(std::make_unique<checkdata::TParete>());
            pareti.back()->FileRead(k);
        }
    }
    // The record in hand among them: its storey on its grid lines.
    std::vector<const checkdata::TParete*> lette;
    std::size_t indice = pareti.size();
    for (std::size_t k = 0; k < pareti.size(); ++k) {
        const auto& q = *pareti[k];
        lette.push_back(&q);
        if (indice == pareti.size() && PianoPilaParete(q) && q.Piano == p.Piano &&
            std::min(q.Ni, q.Nf) == std::min(p.Ni, p.Nf) && std::max(q.Ni, q.Nf) == std::max(p.Ni, p.Nf) &&
            q.PiaEstrInf == p.PiaEstrInf && q.PiaEstrSup == p.PiaEstrSup)
            indice = k;
    }
    if (indice == pareti.size())
        return;
    // A storey above its pile's base: its shear from the base's MRd/MEd,
    // the base as the file holds it.
    for (const auto& pila : PileParetiApert(lette)) {
        const auto qui = std::find(pila.begin(), pila.end(), indice);
        if (qui == pila.end() || qui == pila.begin())
            continue;
        const double r = RapportoMomentiBaseRecordParete(*pareti[pila.front()]);
        if (r > 0) {
            const double r0 = std::exchange(ris.RapportoMomentiBaseParete, r);
            e = VerificaParete(p, ris, reg);
            ris.RapportoMomentiBaseParete = r0;
        }
        break;
    }
    if (pref.UniformaDiametri || pref.UniformaInterassi)
        UniformaPianoPilaParete(m, lette, indice, p, ris, reg, e);
}

} // namespace checks
