#pragma once
// The iteration on friction-pendulum isolators: their friction depends on
// the vertical load they carry, their effective stiffness on the friction
// and on the displacement, the structure's equivalent damping on the largest
// displacement. Solves are repeated with updated isolator sections until
// the largest isolator displacement changes by no more than the tolerance.
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace calcrun {

class TMotoreCalcolo;

// The isolator data of the model, one set for all friction pendulums.
struct TDatiIsoFP {
    float R = 0;        // radius of curvature (cm)
    float mu0 = 0;      // friction coefficient, lower bound of the load-dependent one
    float mumax = 0;    // upper bound
    float alfa = 0;     // exponent of the load dependence
    float D0 = 0;       // initial design displacement (cm)
    float Nref = 0;     // reference vertical load (daN)
    bool dipendenteCarico = false;
};

// Working lists, one entry per isolator in the order of the solver members.
struct TListeIsoFP {
    std::vector<int> Aste;
    std::vector<double> N, mu;
    std::vector<corlin::TSefSezione> Sezioni;
    std::vector<double> D;
};

// xi = (2/pi) / (1 + D / (mu R)).
float SmorzamentoIsolatoriFP(double R, double mu, double D);

// Builds the lists on the first call (N list empty: from the diagrams of the
// calculation object, friction from N, stiffness from D0) and updates N, mu
// and the stiffness with the given displacements on later calls. `psi2`
// gives the quasi-permanent coefficient of the variable loads of a member.
void PreparaSezioniIsolatoriFP(bool attritoFisso, const std::vector<double>* D, const TDatiIsoFP& dati,
                               corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& sef,
                               const std::function<double(int asta)>& psi2, TListeIsoFP& liste);

// The isolators' displacements of the last solve: one new value per
// isolator (the largest of the two directions' combinations), and true
// while the change of the first one from `Dprec` exceeds `tolleranza` per
// cent. `SLConvergenza` 0..3 picks SLV, SLD, SLC, SLO for design codes 5
// and 6; any other value raises an error there.
bool ControllaSpostRig_Iso_FP(corlin::TDatiCalcoloSEF& calcolo, const corlin::TSefInput& sef, int SLConvergenza,
                              double tolleranza, const std::vector<double>& Dprec, std::vector<double>& Dnuovo);

// Mode 1 appends the sections and points the isolators at them; mode 2
// overwrites them in place. A positive damping ratio (one decimal) sets the
// input's damping and its spectrum factor.
void AggiornaSezioniIsolatoriFP(const TListeIsoFP& liste, corlin::TSefInput& sef, double xi, int modo);

// The iteration with its own calculation object on the working file
// `nomeFile` (deleted afterwards, also on failure). `prepara(primoPasso,
// sef)` prepares the model (false on an error, already reported); `solve`
// solves the input into the object (false on failure, reported). Passes are
// bounded: reaching the bound without convergence is reported as an error.
struct TEsitoIsoFP {
    bool Riuscito = false;
    bool Convergenza = false;
    int Passi = 0;
    TListeIsoFP Liste;
    double xi = 0;
    std::string Messaggio;
};
inline constexpr int MaxPassiIsolatoriFP = 50;
TEsitoIsoFP IterazioneIsolatoriFP(const TDatiIsoFP& dati, int SLConvergenza, const std::string& nomeFile,
                                  const std::function<bool(bool primoPasso, corlin::TSefInput& sef)>& prepara,
                                  const std::function<bool(corlin::TDatiCalcoloSEF&, const corlin::TSefInput&)>& risolvi,
                                  const std::function<double(int asta)>& psi2,
                                  const std::function<void(const std::string&)>& caption = {});

} // namespace calcrun
