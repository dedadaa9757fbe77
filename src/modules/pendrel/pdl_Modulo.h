#pragma once
// The floor module as the check road calls it (checkdata::IModuloSolai):
// the floor model, the two-phase calculation of a strip or balcony and,
// where the module has them, its checks (cast and dry steel decks, precast
// panels, timber-concrete composite floors, timber floors with planking,
// steel profiles and timber floors strengthened by a topping on studs). A
// floor whose checks the module does not make, or whose data fall short of
// them, is reported as such (VerificaDisponibile false): the element then
// stays "not checked", never "verified".
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"

namespace pendrel {

class TModuloPendrel : public checkdata::IModuloSolai {
public:
    std::unique_ptr<checkdata::Tpdl_class> CreaModello() override;
    bool EseguiCalcolo(checkdata::Tpdl_class& m, std::string& messaggio, corlin::TDatiCalcoloSEF* fase1,
                       corlin::TDatiCalcoloSEF* fase2) override;
    bool Verifica_PDLSecco(const std::filesystem::path& fileLavoro, checkdata::Tpdl_class& m,
                           checkdata::TSolaioMemorizzato& dati, bool visualizza, corlin::TPreparaDatiInviluppo& inv,
                           corlin::TDatiCalcoloSEF& calcolo) override;
    void EseguiVerifica(checkdata::Tpdl_class& m, corlin::TPreparaDatiInviluppo* inv1,
                        corlin::TPreparaDatiInviluppo* inv2, quarnet::Tpdl_Dati_Output_ProgTCont& out) override;
    int Showmodal(const std::string& titolo) override;
    bool VerificaDisponibile(const checkdata::Tpdl_class& m) const override;
    // What a composite floor lacks for its check (DatiMancantiLegnoCls).
    std::string MotivoVerificaNonDisponibile(const checkdata::Tpdl_class& m) const override;
    // What the last calculation said (the solver's text on a failure).
    const std::string& StatoCalcolo() const { return stato_; }
    // What the last calculation gave the check road (a pre-check's message).
    const std::string& UltimoMessaggio() const { return messaggio_; }
    // Whether the last calculation ran to its end: a floor calculated and
    // checked may still fail its checks.
    bool Calcolato() const { return calcolato_; }
    // What the floor last asked about (VerificaDisponibile) lacked for its
    // check; empty when it lacked nothing or its type is one the module
    // does not check yet.
    const std::string& MotivoNonVerificato() const { return motivoNonVerificato_; }
    // Why the last checks failed where the outcome codes do not say it.
    std::vector<std::string> MotiviVerifica() const override { return motivi_; }

private:
    // The floor's type is one the module checks (its data aside).
    bool ControllabileDalModulo(const checkdata::Tpdl_class& m) const;
    std::string stato_, messaggio_;
    bool calcolato_ = false;
    std::vector<std::string> motivi_;
    mutable std::string motivoNonVerificato_;
};

} // namespace pendrel
