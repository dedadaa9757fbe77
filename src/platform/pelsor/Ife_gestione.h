#pragma once
// The rebar-input manager of a model: rebar sets made of sections (bars at
// their positions), a steel material, stirrup data and, for walls and rafts,
// bar spacings. Sets are numbered from 1 in the order they are made; the
// model links a member or a slab to a set by that number. The manager is
// stored inside the model file through its stream form.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Flussi.h"

namespace pelsor {

// One bar of a section: position kind (0 generic, 1..4 corners and faces),
// coordinates in cm from the section's reference, diameter in mm.
struct TIFE_Ferro {
    uint8_t Posizione = 0;
    float x = 0, y = 0;
    uint8_t Diametro = 0;
    int32_t Gruppo = 0;
    bool operator==(const TIFE_Ferro&) const = default;
};

struct TIFE_Sezione {
    int32_t Id = 0;
    int32_t Tipo = 0;  // 0 end, 1 intermediate, 2 other (at most 2)
    float Valore = 0;  // position along the member (fraction)
    std::vector<TIFE_Ferro> Ferri;
    bool operator==(const TIFE_Sezione&) const = default;
};

struct TIFE_BloccoStaffe {
    float Frazione = 0; // of the member's length
    float Passo = 0;    // cm
    bool operator==(const TIFE_BloccoStaffe&) const = default;
};

struct TIFE_DatiStaffe {
    int32_t Tipologia = 0;
    bool Flag = false;
    bool SopraElevazione = false;
    int32_t NumBlocchi = 0;
    int32_t BracciX = 0, BracciY = 0;
    uint8_t Diametro = 0, DiametroNodo = 0;
    float PassoNodo = 0;
    std::array<TIFE_BloccoStaffe, 3> Blocchi{};
    bool operator==(const TIFE_DatiStaffe&) const = default;
};

struct TIFE_FerriPareti {
    bool Presenti = false;
    int32_t Tipo = 0;
    float Passo = 0;
    uint8_t Diametro = 0;
    bool operator==(const TIFE_FerriPareti&) const = default;
};

// Kinds of a set.
constexpr int TipoSetColonna = 0, TipoSetTrave = 1, TipoSetPlatea = 3;

struct TIFE_FerriSezioni {
    int32_t Tipo = 0;
    float Copriferro = 0; // cm
    int32_t Materiale = 0;
    std::vector<TIFE_Sezione> Sezioni;
    TIFE_DatiStaffe Staffe;
    TIFE_FerriPareti Longitudinali, Trasversali;
    bool operator==(const TIFE_FerriSezioni&) const = default;
};

class TIFE_Gestione {
public:
    static constexpr int MaxSezioniPerSet = 10;
    static constexpr int MaxFerriPerSezione = 100;

    void Clear() { set_.clear(); corrente_ = 0; }
    int NumSet() const { return static_cast<int>(set_.size()); }

    // A new set of the kind (0 column, 1 beam, 3 raft) with its cover; it
    // becomes the current set for aggiungiSezione / aggiungiFerro.
    int32_t aggiungiFerriSezioni(int tipo, float copriferro);
    void assegnaMateriale(int32_t materiale, int32_t set);
    void assegnaDatiSezioniStaffe(int32_t tipologia, bool flag, bool sopraElevazione, int32_t numBlocchi,
                                  int32_t bracciX, int32_t bracciY, uint8_t diametro, uint8_t diametroNodo,
                                  float passoNodo, const std::array<TIFE_BloccoStaffe, 3>& blocchi, int32_t set);
    void assegnaFerriLongPareti(int32_t tipo, int32_t set, float passo, uint8_t diametro);
    void assegnaFerriTrasvPareti(int32_t set, float passo, uint8_t diametro);
    // A section of the current set (kind limited to 2); a section id already
    // present is replaced.
    void aggiungiSezione(int32_t tipo, int32_t idSezione, float valore);
    void aggiungiFerro(int32_t gruppo, int32_t tipo, int32_t flag1, int32_t flag2, int32_t idSezione,
                       const TIFE_Ferro& ferro);

    const TIFE_FerriSezioni& getFerriSezioni(int32_t set) const;
    // Total bar area of a section of a set, cm2.
    double AreaTotaleArmature(int32_t set, int32_t idSezione) const;

    void Salva(vantor::TFlusso& s) const;
    void Apri(vantor::TFlusso& s);

private:
    TIFE_FerriSezioni& Set(int32_t set);
    std::vector<TIFE_FerriSezioni> set_;
    int32_t corrente_ = 0;
};

} // namespace pelsor
