#pragma once
// What the generators of the check elements share: a view of the model
// indexed once per run (members by node, solver elements by member) and the
// guard that leaves no half-written file behind.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Strutture.h"

namespace checks::genver {

using TChiaveNodo = std::pair<int, int>; // storey, node

inline constexpr double PiGreco = 3.14159265358979323846;

struct TContesto {
    TContesto(nubrel::TInputMovra& m, const corlin::TSefInput& s);

    nubrel::TInputMovra& Modello;
    const corlin::TSefInput& Sef;
    bool Valutazione = false;
    int NumPiani = 0;

    // Members with an end at a node, in global order.
    const std::vector<nubrel::TPianoNum>& AsteNodo(int piano, int nodo) const;
    // Solver elements of a member (by global number).
    int ContaElementiSefAsta(int glob) const;
    int Glob(int piano, int num) const { return Modello.GestioneAste.getIdGlobale(piano, num); }
    const nubrel::TAstaMovra& Asta(int piano, int num) const { return Modello.GestioneAste.Elem(piano, num).Asta; }
    // Section-type letter and material of a member (0 and 255 without a type).
    char Forma(const nubrel::TAstaMovra& a) const;
    uint8_t Materiale(const nubrel::TAstaMovra& a) const;
    nubrel::TNodo Nodo(int piano, int nodo) const { return Modello.GestioneNodi.getNodo(piano, nodo); }
    vantor::TPoint3DS PuntoNodo(int piano, int nodo) const;
    // Axis point of a member end: the node moved by the end's level offset.
    vantor::TPoint3DS PuntoAsse(const nubrel::TAstaMovra& a, bool inizio) const;
    // A node carrying a non-zero nodal force in any load condition.
    bool CaricoNodale(int piano, int nodo) const;
    // Width along the plan direction `phi` (radians) of the column at a node:
    // the column below (nature NP_PilCa, NP_PilM for masonry), else the one
    // above (NP_PilCaSu, NP_PilMSu); 0 and NP_None without a column.
    float LarghezzaPilastroSuDirezione(int piano, int nodo, double phi, uint8_t& natura) const;
    // Global number of the first solver plate group with an element on the
    // node's solver node; 0 when none.
    int PiastraNodo(int piano, int nodo) const;
    // Other things attached to a node: members, restraint, springs, loads.
    int ContaConnessioniNodo(int piano, int nodo) const;
    // A foundation node (restrained, on a foundation member or a foundation
    // panel), its members found through the index.
    bool NodoDiFondazione(int piano, int nodo) const;

private:
    std::map<TChiaveNodo, std::vector<nubrel::TPianoNum>> asteNodo_;
    std::vector<int> elementiSef_;
};

bool eColonna(const nubrel::TAstaMovra& a);
bool eTrave(const nubrel::TAstaMovra& a);
// A beam lying on one storey that the solver models, raft ribs aside: at the
// level of a plinth it ties the plinth to the rest of the foundation, whatever
// its kind (tie beam, foundation beam or ordinary beam).
bool eTraveDiLivello(const nubrel::TAstaMovra& a);
// The span's member joins a plinth standing on its own storey.
bool TraveSuPlinto(const nubrel::TInputMovra& m, const nubrel::TAstaMovra& a);

// Keeps a generator's file honest: unless Conferma() is called, the family's
// file is closed and emptied (so the next run rebuilds it) and `annulla`
// runs (to put the model's check numbers back).
class TGuardiaFile {
public:
    TGuardiaFile(std::function<void()> chiudi, std::vector<std::filesystem::path> file, std::function<void()> annulla);
    ~TGuardiaFile();
    TGuardiaFile(const TGuardiaFile&) = delete;
    TGuardiaFile& operator=(const TGuardiaFile&) = delete;
    // Closes the files (the close writes what is still buffered) and keeps
    // them; a file the close could not write throws and is not kept.
    void Conferma();

private:
    std::function<void()> chiudi_;
    std::vector<std::filesystem::path> file_;
    std::function<void()> annulla_;
    bool confermato_ = false;
};

// Runs a generator whose family file is `file[0]` (companions after it):
// nothing when that file is there and not empty; otherwise the family is
// opened new (`apri`), the model's check numbers cleared (`azzera`) and
// `corpo` run under a TGuardiaFile, so that a failure empties the files and
// clears the numbers again.
// A file already there whose slot table is damaged (shorter than the table,
// a count beyond the table, an offset outside the file) is refused with an
// error naming it and left as it is.
void EseguiGeneratore(const std::vector<std::filesystem::path>& file, const std::function<void()>& apri,
                      const std::function<void()>& chiudi, const std::function<void()>& azzera,
                      const std::function<void()>& corpo);
// True when an indexed result file's slot table is sound.
bool TabellaSlotIntegra(const std::filesystem::path& nome);
// Check numbers of the members of a kind (beams or columns) set to 0.
void AzzeraIndiciAste(nubrel::TInputMovra& m, bool travi);

// Runs its action when the scope ends, also on an exception (files closed,
// the progress dialog put away).
class TAllaFine {
public:
    explicit TAllaFine(std::function<void()> f) : f_(std::move(f)) {}
    ~TAllaFine()
    {
        try {
            if (f_)
                f_();
        } catch (...) {
        }
    }
    TAllaFine(const TAllaFine&) = delete;
    TAllaFine& operator=(const TAllaFine&) = delete;

private:
    std::function<void()> f_;
};

// The shared progress dialog shown with the caption "Preparazione Dati",
// each generator re-labelling it; closed when the preparation ends.
class TProgressoPreparazione {
public:
    explicit TProgressoPreparazione(int massimo);
    ~TProgressoPreparazione();
    TProgressoPreparazione(const TProgressoPreparazione&) = delete;
    TProgressoPreparazione& operator=(const TProgressoPreparazione&) = delete;
};

// A file written beside its final name and renamed over it only once
// complete, so an interrupted run leaves no partial file that would count as
// built.
class TScritturaAtomica {
public:
    explicit TScritturaAtomica(std::filesystem::path nome);
    ~TScritturaAtomica();
    TScritturaAtomica(const TScritturaAtomica&) = delete;
    TScritturaAtomica& operator=(const TScritturaAtomica&) = delete;
    void Scrivi(const void* p, std::size_t n);
    void Concludi();

private:
    std::filesystem::path nome_, tmp_;
    std::ofstream f_;
    bool fatto_ = false;
};

// For a family of fixed-size records: true when its file must be built
// (missing or empty); false when it is there and sound; a file whose size is
// not a whole number of records is refused with an error naming it.
bool FileRecordDaCreare(const std::filesystem::path& nome, std::size_t dimRecord);
// The error of a damaged working file.
[[noreturn]] void ErroreFileDanneggiato(const std::filesystem::path& nome);

// "<cosa> al piano s, asta n: <motivo>" for an error met while an element
// was generated.
[[noreturn]] void ErroreElemento(const std::string& cosa, int piano, int num, const std::exception& e);

} // namespace checks::genver
