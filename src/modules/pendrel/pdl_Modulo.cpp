#include "modules/pendrel/pdl_Modulo.h"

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
    const bool ok = c.EseguiCalcolo(Modello(m), fase1, fase2, messaggio);
    stato_ = c.Stato();
    // The check road keeps the reason of a failure with the element.
    if (!ok && messaggio.empty())
        messaggio = stato_;
    messaggio_ = messaggio;
    return ok;
}

bool TModuloPendrel::Verifica_PDLSecco(const std::filesystem::path&, checkdata::Tpdl_class&,
                                       checkdata::TSolaioMemorizzato&, bool, corlin::TPreparaDatiInviluppo&,
                                       corlin::TDatiCalcoloSEF&)
{
    throw vantor::EMovra("Verifiche dei solai a secco non disponibili nel modulo solai.");
}

void TModuloPendrel::EseguiVerifica(checkdata::Tpdl_class& m, corlin::TPreparaDatiInviluppo*,
                                    corlin::TPreparaDatiInviluppo*, quarnet::Tpdl_Dati_Output_ProgTCont&)
{
    throw vantor::EMovra("Verifiche del solaio di tipo " + std::to_string(m.CodiceTipoSolaio()) +
                         " non disponibili nel modulo solai.");
}

int TModuloPendrel::Showmodal(const std::string&) { return 1; }

bool TModuloPendrel::VerificaDisponibile(const checkdata::Tpdl_class&) const
{
    // The checks of cast, dry and composite floors are not part of the
    // module yet: every floor is calculated and left unchecked.
    return false;
}

} // namespace pendrel
