#pragma once
// The material and stud records of the section-check package as the lattice
// beams store them: structural steel (149 bytes), concrete (156 bytes), bar
// steel (149 bytes) and the headed stud (33 bytes), each made by its
// routine with the values the caller gives and written at its fixed size.
#include <cstdint>
#include <string>

#include "platform/vantor/Flussi.h"

namespace quarnet {

// The file the package's steel data belong to: the lattice-beam class sets
// it to its own file's name.
extern std::string SteelPackNomeFile;

// Structural steel: fy, fu in MPa, density kg/m3, E in MPa.
struct TMat_Steel {
    static constexpr std::size_t Dimensione = 149;
    uint8_t Codice = 0;
    std::string Nome; // at most 40
    float Fattore = 0, Fy = 0, Fu = 0, Densita = 0, E = 0;
    bool operator==(const TMat_Steel&) const = default;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
};
TMat_Steel Def_Steel(uint8_t codice, const std::string& nome, float fattore, float fy, float fu, float densita, float e);

// Concrete: unit weight kg/m3, then the four values in the caller's order
// (a factor, gamma_c, and the two strengths in MPa).
struct TMat_Concrete {
    static constexpr std::size_t Dimensione = 156;
    uint8_t Classe = 0;
    float PesoUnita = 0;
    std::string Nome; // at most 40
    float Fattore = 0, GammaC = 0, Resistenza1 = 0, Resistenza2 = 0;
    bool operator==(const TMat_Concrete&) const = default;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
};
TMat_Concrete Def_Concrete(uint8_t classe, float pesoUnita, const std::string& nome, float fattore, float gammaC,
                           float resistenza1, float resistenza2);

// Reinforcing-bar steel: ftk, fyk in MPa, gamma_s, the strain at failure in %.
struct TMat_BarraM {
    static constexpr std::size_t Dimensione = 149;
    uint8_t Classe = 0;
    std::string Nome; // at most 40
    float Fattore = 0, Ftk = 0, Fyk = 0, GammaS = 0, Euk = 0;
    bool Flag = false;
    bool operator==(const TMat_BarraM&) const = default;
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
};
TMat_BarraM Def_BarraM(uint8_t classe, const std::string& nome, float fattore, float ftk, float fyk, float gammaS,
                       float euk, bool flag);

// Headed stud (Nelson): sizes in mm, the least pitch along the span and the
// most studs of one cross-section.
struct TPiolo {
    static constexpr std::size_t Dimensione = 33;
    float Pio_Fi = 0, Pio_FiTesta = 0, Pio_H = 0, Pio_HTesta = 0, Pio_Interasse = 0, Riservato1 = 0, Riservato2 = 0;
    int32_t Pio_Passo = 0;
    uint8_t Pio_NumMax = 0;
    bool operator==(const TPiolo&) const = default;
    void Azzera() { *this = {}; }
    void Scrivi(vantor::TFlusso& s) const;
    void Leggi(vantor::TFlusso& s);
};

} // namespace quarnet
