#include "modules/pendrel/pdl_Modulo.h"

#include <algorithm>

#include "modules/pendrel/Pdl_DatiInput.h"
#include "modules/pendrel/Pdl_LegnoCls.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/Pdl_SolettaLegno.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/vantor/Errori.h"

namespace pendrel {

namespace {

Tpdl_class& Modello(checkdata::Tpdl_class& m)
{
    auto* p = dynamic_cast<Tpdl_class*>(&m);
    if (p == nullptr)
        throw vantor::ESituazioneNonPrevista("modello di solaio non creato dal modulo solai");
    return *p;
}

} // namespace

std::unique_ptr<checkdata::Tpdl_class> TModuloPendrel::CreaModello() { return std::make_unique<Tpdl_class>(false); }

bool TModuloPendrel::EseguiCalcolo(checkdata::Tpdl_class& m, std::string& messaggio, corlin::TDatiCalcoloSEF* fase1,
                                   corlin::TDatiCalcoloSEF* fase2)
{
    TCalcoloSolaio c;
    calcolato_ = false;
    const bool ok = c.EseguiCalcolo(Modello(m), fase1, fase2, messaggio);
    calcolato_ = ok;
    stato_ = c.Stato();
    // The check road keeps the reason of a failure with the element.
    if (!ok && messaggio.empty())
        messaggio = stato_;
    messaggio_ = messaggio;
    return ok;
}

bool TModuloPendrel::Verifica_PDLSecco(const std::filesystem::path&, checkdata::Tpdl_class& m,
                                       checkdata::TSolaioMemorizzato& dati, bool, corlin::TPreparaDatiInviluppo& inv,
                                       corlin::TDatiCalcoloSEF&)
{
    auto& mod = Modello(m);
    const int tipo = mod.CodiceTipoSolaio();
    if (!TipoSeccoInLegno(tipo) && !TipoSeccoInAcciaio(tipo) && !TipoSeccoLamiera(tipo))
        throw vantor::EMovra("Verifiche dei solai a secco di tipo " + std::to_string(tipo) +
                             " non disponibili nel modulo solai.");
    const auto r = VerificaMembratureSecco(mod, inv);
    dati.RisAcciaio = r.Acciaio;
    dati.RisLegno = r.Legno;
    if (r.Acciaio.empty())
        dati.SommarioLegno = r.Sommario;
    else
        dati.SommarioAcciaio = r.SommarioAcciaio;
    // Members that met no demand passed no check: the floor is not counted
    // verified.
    return r.Superata && !r.SenzaDomanda;
}

void TModuloPendrel::EseguiVerifica(checkdata::Tpdl_class& m, corlin::TPreparaDatiInviluppo* inv1,
                                    corlin::TPreparaDatiInviluppo* inv2, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    auto& mod = Modello(m);
    motivi_.clear();
    if (!VerificaDisponibile(mod))
        throw vantor::EMovra("Verifiche del solaio di tipo " + std::to_string(m.CodiceTipoSolaio()) +
                             " non disponibili nel modulo solai.");
    Tpdl_DatiInput_ProgTCont in;
    out = EseguiVerificaSolaio(mod, inv1, inv2, &in);
    motivi_ = MotiviVerificaSolaio(in, out);
}

int TModuloPendrel::Showmodal(const std::string&) { return 1; }

bool TModuloPendrel::VerificaDisponibile(const checkdata::Tpdl_class& m) const
{
    // The module checks cast steel decks, precast-panel floors, timber
    // floors with planking, steel-profile floors, dry steel decks,
    // timber-concrete composite floors and timber floors strengthened by a
    // topping on studs. A floor that lacks data for
    // its check (the beams' timber, the connectors) stays unchecked rather
    // than failing on them, and says what it lacks.
    motivoNonVerificato_ = MotivoVerificaNonDisponibile(m);
    return motivoNonVerificato_.empty() && ControllabileDalModulo(m);
}

bool TModuloPendrel::ControllabileDalModulo(const checkdata::Tpdl_class& m) const
{
    const auto* p = dynamic_cast<const Tpdl_class*>(&m);
    if (p == nullptr)
        return false;
    const int tipo = p->CodiceTipoSolaio();
    if (TipoSeccoInLegno(tipo) || TipoSeccoInAcciaio(tipo) || TipoSeccoLamiera(tipo))
        return p->TySolaio() != 0;
    return p->TySolaio() == 0 && TipoConVerifiche(tipo);
}

std::string TModuloPendrel::MotivoVerificaNonDisponibile(const checkdata::Tpdl_class& m) const
{
    const auto* p = dynamic_cast<const Tpdl_class*>(&m);
    if (p == nullptr || !ControllabileDalModulo(m))
        return {};
    switch (p->CodiceTipoSolaio()) {
    case 12: {
        // A strip none of whose nodes holds the beams in service (free ends
        // and props) has no span to check: unchecked with the reason. A
        // strip not drawn yet is the calculation's to refuse.
        const auto t = DatiMancantiLegnoCls(p->Solaio(), p->MatLegno(), p->MatCLS());
        const auto& n = p->Nodi();
        const bool appoggi = n.empty() || std::any_of(n.begin(), n.end(), [](const auto& q) {
            return q.Vincolo != Tpdl_VincE::VE_Libero && q.Vincolo != Tpdl_VincE::VE_Puntello;
        });
        return !t.empty() || appoggi ? t : std::string(TestoSenzaAppoggiLegnoCls);
    }
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: return DatiMancantiSecco(*p);
    case 11: {
        auto t = DatiMancantiSecco(*p);
        const auto g = DatiMancantiSoletta(p->Solaio().DatiLegnoCls);
        return t.empty() ? g : g.empty() ? t : t + " " + g;
    }
    default: return {};
    }
}

} // namespace pendrel
