#pragma once
// The non-linear fibre engine: one object per pushover analysis.
//
// The caller builds the model by tags of its own choosing (nodes, materials,
// sections, transformations, elements), defines loads and the analysis,
// runs it step by step and reads the results of the last converged step.
// Units cm, daN; compression negative. Every operation returns false on an
// error, which it writes into the log (OUT_LeggiLog); the caller chains the
// calls on the result.
#include <memory>
#include <string>
#include <vector>

namespace corlin {

namespace nl {
class ModelloNl;
}

class TFeCalcolo_Nl {
public:
    TFeCalcolo_Nl();
    ~TFeCalcolo_Nl();
    TFeCalcolo_Nl(const TFeCalcolo_Nl&) = delete;
    TFeCalcolo_Nl& operator=(const TFeCalcolo_Nl&) = delete;

    // Model. The log file (may be empty: log in memory only) is rewritten.
    bool Inizializza(const std::string& fileLog, const std::string& nome);
    bool Aggiungi_Nodo(int tag, double x, double y, double z);
    bool Aggiungi_VincoloFisso(int nodo, int gdl); // gdl 1..6
    // Rigid floor: kind 2 (floor perpendicular to Z): the slaves' ux, uy, rz
    // follow the master's.
    bool Aggiungi_ImpalcatoRigido(int tipo, int master, const std::vector<int>& slaves);

    // Materials (compression negative for the concrete values).
    bool Aggiungi_Materiale_CLS_01(int tag, double fpc, double epsc0, double fpcu, double epsU);
    bool Aggiungi_Materiale_ACC_01(int tag, double fy, double E, double b);
    bool Aggiungi_Materiale_ACC_02(int tag, double fy, double E, double b, double R0, double cR1, double cR2);
    bool Aggiungi_Materiale_ELA_01(int tag, double E, double eta);
    // Elastic-perfectly plastic with gap: the sign of the strength chooses
    // tension only (> 0) or compression only (< 0).
    bool Aggiungi_Materiale_EPP_02(int tag, double E, double fy, double gap, double eta);
    // Symmetric elastic-perfectly plastic (yield strain epsy).
    bool Aggiungi_Materiale_EPP_01(int tag, double E, double epsy);
    bool Aggiungi_Materiale_MinMax(int tag, int base, double epsMin, double epsMax);

    // Fibre sections: Start, patches and layers, End. Coordinates (y, z) local.
    bool Aggiungi_Sezione_Fibra_Start(int tag, double nY = 0, double nZ = 0);
    bool Aggiungi_Sezione_Fibra_PatchQuad(int mat, int nIJ, int nJK, double yI, double zI, double yJ, double zJ,
                                          double yK, double zK, double yL, double zL);
    bool Aggiungi_Sezione_Fibra_PatchCirc(int mat, int nCirc, int nRad, double yc, double zc, double rin,
                                          double rout, double a0 = 0, double a1 = 360);
    bool Aggiungi_Sezione_Fibra_LayerStraight(int mat, int n, double A, double y0, double z0, double y1, double z1);
    bool Aggiungi_Sezione_Fibra_End();
    // Codes 1 Mz, 2 N, 3 Vy, 4 My, 5 Vz, 6 T; base −1 for none.
    bool Aggiungi_Sezione_Aggregatore(int tag, const std::vector<int>& materiali, const std::vector<int>& codici,
                                      int base);

    // A copy of section `base` (it must give the axial force) whose axial
    // force is held at N: the beams' hinges read at the gravity axial force,
    // whatever the constraint of a rigid floor puts into the member; the
    // element carries its axial force elastically.
    bool Aggiungi_Sezione_SforzoNormaleImposto(int tag, int base, double N);

    // Transformations: kind 1 linear, 2 P-delta; (vx, vy, vz) in the local
    // x-z plane; rigid end offsets in global axes.
    // Beam-columns: Avy, Avz the shear areas for shear along local y and z,
    // G·Av the member's shear stiffness; 0 (as before) leaves it rigid in
    // shear.
    bool Aggiungi_Trasformazione_Geom(int tag, int tipo, double vx, double vy, double vz, double dXi, double dYi,
                                      double dZi, double dXj, double dYj, double dZj);
    bool Aggiungi_Elemento_Beam_Hinges_3D(int tag, int nodoI, int nodoJ, int sezI, double LpI, int sezJ, double LpJ,
                                          double E, double A, double Iz, double Iy, double G, double J, int transf,
                                          double massa = 0, int maxIter = 10, double tol = 1e-10,
                                          double parametro = 0, double Avy = 0, double Avz = 0);
    bool Aggiungi_Elemento_Beam_Ela_Column(int tag, int nodoI, int nodoJ, double A, double E, double G, double J,
                                           double Iz, double Iy, int transf, double Avy = 0, double Avz = 0);
    bool Aggiungi_Elemento_Truss(int tag, int nodoI, int nodoJ, double A, int mat);

    // Loads: a linear time series, a plain pattern of nodal loads.
    bool Aggiungi_TimeSerie_Lineare(int tag, double fattore = 1.0);
    bool Aggiungi_Carico_Plain_Start(int tag, int serie);
    bool Aggiungi_Carico_Plain_Load(int nodo, double Fx, double Fy, double Fz, double Mx, double My, double Mz);
    // Uniform load (force per length) in each element's local axes y, z, x.
    bool Aggiungi_Carico_Plain_EleLoadUniform(double wy, double wz, double wx, const std::vector<int>& elementi);
    bool Aggiungi_Carico_Plain_End();
    // The loads reached become constant and the load factor returns to 0.
    bool Definisci_Carichi_Costanti();

    // Analysis. Convergence kinds: 0 norm of the unbalance, 1 norm of the
    // displacement increment, 2 energy increment. Algorithms: 0 linear,
    // 1 Newton, 2 modified Newton (option 1: on the initial tangent),
    // 3 Newton with line search.
    bool Definisci_Tipo_Convergenza(int tipo, double tol, int iterazioni);
    bool Definisci_Tipo_Algoritmo(int tipo, int opzione);
    // Load control: increment of the load factor (the other three values are
    // the bounds of an adaptive increment, kept for the caller).
    bool Definisci_Integratore_LoadControl(double incremento, double n, double minimo, double massimo);
    // Displacement control of node's freedom (1..6) by the increment per step.
    bool Definisci_Integratore_LoadControl(int nodo, int gdl, double incremento);
    // Under displacement control a step that converges in no part is tried
    // longer, up to this length (the units of the increment; 0: four steps,
    // and never fewer).
    bool Definisci_Incremento_Lungo_Massimo(double lunghezza);
    // Under displacement control, past the peak: where no equilibrium lies
    // ahead of the controlled displacement (a storey softening faster than
    // the storeys above it unload) the step follows the equilibrium path by
    // that storey's drift (the rigid floors' masters give the storeys;
    // without them the mean of the nodes at each elevation) until the
    // controlled displacement returns to the step's end, or until the load
    // factor falls below (1 − frazione) times the largest of the pattern,
    // where it ends short of its end (Info_PassoARitroso). A storey that
    // loses its strength all at once has no such path. Not set or negative:
    // such a step fails, as before. frazione < 1.
    bool Definisci_Decadimento_Arresto(double frazione);
    bool Definisci_Sistema_Matrici(int tipo);
    bool Definisci_Tipo_Rinumerazione(int tipo);
    bool Definisci_Tipo_Gestione_Vincoli(int tipo, double a, double b);
    bool Definisci_Tipo_Analisi(int tipo);
    // n steps; on failure codice ≠ 0 and the model stays at the last
    // converged step (its results are kept).
    bool Analisi(int passi, double t0, double t1, double t2, int opzione, int& codice);

    // Results of the last converged step.
    double Info_Nodo(int nodo, double gdl) const; // gdl 1..6
    // kind 1: six displacements per node, in the order of the tags.
    bool Info_Nodi(int tipo, const std::vector<int>& nodi, std::vector<double>& valori) const;
    // kind 2: twelve local end forces per element (N, Ty, Tz, Mt, My, Mz at I, then J);
    // kind 3: six basic deformations per element (elongation, the chord
    // rotations about local z at I and J, about local y at I and J, twist).
    bool Info_Aste(int tipo, const std::vector<int>& elementi, std::vector<double>& valori) const;
    // Stage code per element at end 1 or 2.
    bool Info_Fibre_Stadio(int estremo, const std::vector<int>& elementi, std::vector<int>& stadi) const;
    // Six section deformations per element at end 1 or 2 (ε, κz, κy, γy, γz, θ).
    bool Info_Fibre_Deformazioni(int estremo, const std::vector<int>& elementi, std::vector<double>& valori) const;
    double Info_Ciclo() const;
    // The last Analisi ended on the path past a snap-back, below the drop
    // of Definisci_Decadimento_Arresto, its controlled displacement behind
    // the step's end.
    bool Info_PassoARitroso() const;
    std::string OUT_LeggiLog() const;
    std::vector<int> OUT_Log_Id() const;
    bool Finalizza();

    // The model inside, for the engine's own tests and benchmarks.
    nl::ModelloNl& Modello();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace corlin
