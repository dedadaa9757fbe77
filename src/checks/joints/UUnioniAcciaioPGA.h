#pragma once
// The steel joints of an existing building at the limit states of its
// seismic assessment. The stored joints of a steel node (the force
// connections module's file) are checked as they are, nothing redesigned,
// under the forces of the step; that check lives in the joints module, above
// this library, so the program installs it here at start-up
// (`ImpostaVerificatoreUnioniAcciaioPGA`) and the node checker calls it for
// each steel node. Without it a steel node stays not checked, as before.
//
// A node whose joints were all checked holds (EV_OK) when every ratio is at
// most 1; one that fails at a step of the PGA run takes as capacity the PGA
// where its governing ratio reaches 1 on the chord between the last step it
// held and this one (0 when it fails at the first step), entering the
// record's joint kind (index 4) as a concrete joint's capacity does. A joint
// whose check could not be made leaves the node not checked (with the
// joint's reason), never holding.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/corlin/Sef_upreparainviluppi_tipi.h"

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
}
namespace checkdata {
struct TNodoStru;
struct TNodoConfinato;
}

namespace checks {

// What the joints' check keeps from one steel node to the next for the
// length of a check run (an assessment's every step and phase), shared by
// the run's workers: the joint model it builds from the building and the
// joints' file at the first node, with what it was built from (`Chiave`),
// then only read. The building does not change during a run; a joints'
// file that changes makes it build the model anew. Its maker at a time,
// under `Guardia`.
class TMemoriaUnioniPGA {
public:
    struct TContenuto {
        virtual ~TContenuto() = default;
    };
    std::mutex Guardia;
    std::string Chiave;
    std::shared_ptr<const TContenuto> Contenuto;
};

// What the node checker hands the joints' check: the model, its working
// files' base, the node's record, the limit state's envelope with the
// seismic action times the step's multiplier, that multiplier and the last
// one this node was checked at with its governing ratio (NaN: none).
struct TRichiestaUnioniNodoPGA {
    const nubrel::TInputMovra* Modello = nullptr;
    std::string Base;
    const checkdata::TNodoStru* Nodo = nullptr;
    corlin::TDatiCalcoloSEF* Calcolo = nullptr;
    corlin::TPreparaDatiInviluppo* Inviluppo = nullptr;
    corlin::TTipoVerifica StatoLimite = corlin::TV_SLV;
    double Lamda = 1;
    double LamdaPrecedente = std::numeric_limits<double>::quiet_NaN();
    double RapportoPrecedente = std::numeric_limits<double>::quiet_NaN();
    // The run's memory (null: the joint model built for this node alone).
    TMemoriaUnioniPGA* Memoria = nullptr;
};

// One stored joint of the node: its kind's number and description, its
// slot, whether its check was made, its governing ratio and check, or why
// it was not computed.
struct TUnioneNodoPGA {
    int Tipo = 0;
    std::string Descrizione;
    bool Calcolata = false;
    double Rapporto = 0;
    std::string Governante, Motivo;
};

// The node's outcome: `Presenti` false when the node has no stored joint.
// `Rapporto` the largest ratio of its joints, `Governante` the joint and
// check that give it; `LamdaCapacita` the multiplier where that ratio
// reaches 1 between the last step and this one (0 failing at the first
// step, NaN holding).
struct TEsitoUnioniNodoPGA {
    bool Presenti = false;
    std::vector<TUnioneNodoPGA> Unioni;
    bool Calcolata() const;
    double Rapporto() const;
    // The first joint not computed, or the one with the largest ratio.
    const TUnioneNodoPGA* Governante() const;
    double LamdaCapacita = std::numeric_limits<double>::quiet_NaN();
};

using TVerificatoreUnioniAcciaioPGA = std::function<TEsitoUnioniNodoPGA(const TRichiestaUnioniNodoPGA&)>;
void ImpostaVerificatoreUnioniAcciaioPGA(TVerificatoreUnioniAcciaioPGA v);
const TVerificatoreUnioniAcciaioPGA& VerificatoreUnioniAcciaioPGA();

// The stored steel joints of the project `base` at nodes the checks keep
// no record of (`nodiSef`: the solver nodes of the records), one line each:
// the PGA steps name them unchecked. Installed with the check above.
using TUnioniAcciaioFuoriDaiNodi =
    std::function<std::vector<std::string>(nubrel::TInputMovra&, const std::string&, std::vector<int32_t>)>;
void ImpostaUnioniAcciaioFuoriDaiNodi(TUnioniAcciaioFuoriDaiNodi f);
const TUnioniAcciaioFuoriDaiNodi& UnioniAcciaioFuoriDaiNodiPGA();

// The block of a steel node for its stored joints at a limit state:
// `Eseguita`, in `CoeffSic_X` the governing ratio, in `CoeffSic_Y` the
// multiplier of the step it was checked at, in `CodErr` the governing
// joint's kind, in `NumPilColl` the joints checked.
void ScriviBloccoUnioniAcciaio(checkdata::TNodoConfinato& b, const TEsitoUnioniNodoPGA& e, double lamda);

// The outcome into the node's record at the limit state: the block, and at
// a step of the PGA run a failing node's capacity, `pga(λ)` the PGA of the
// limit state at multiplier λ. True: the node holds. A joint not computed:
// the block is left as it was and ENonVerificabile names the joint and its
// reason.
bool RegistraUnioniAcciaioNodo(checkdata::TNodoStru& n, corlin::TTipoVerifica tipo, const TEsitoUnioniNodoPGA& e,
                               double lamda, bool passoPGA, const std::function<double(double)>& pga);

} // namespace checks
