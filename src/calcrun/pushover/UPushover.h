#pragma once
// The pushover driver: one non-linear static analysis of the building in one
// direction on a fibre model in the engine TFeCalcolo_Nl. It checks that the
// model can be pushed, computes the gravity axial forces in a linear
// pre-run, builds the fibre model (nodes, restraints, rigid floors, steel
// and concrete materials, fibre hinge sections, beam-with-hinges elements,
// gravity loads), applies gravity, pushes under displacement control with
// the lateral pattern of the direction while it follows the stages of every
// element end, and reduces the capacity curve to the equivalent bilinear
// system with the limit-state checks.
//
// Engine code: the calculation window owns the driver through the phase
// machine and sees the run only through the callbacks of TVistaPushover.
// Units: cm, daN, daN·cm; compression negative.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcrun/linear/UMessaggiCalcolo.h"
#include "calcrun/pushover/UPreferenzeCalcoloNL.h"
#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"
#include "calcrun/pushover/UPushoverConsolidamenti.h"
#include "calcrun/pushover/UPushoverFormule.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

namespace corlin {
class TFeCalcolo_Nl;
class TFeCalcolo_Nl_Dati;
}

namespace calcrun {

// The driver reads the non-linear part of the calculation preferences.
using TPreferenzePushover = TPGA_PreferenzeCalcoloNL;

// Concrete of the model's material table.
struct TCalcestruzzoPushover {
    double fcd = 0, fck = 0;
    double Ec2 = 2.0, Ecu2 = 3.5; // per mille
    double Residuo = 0.2;          // fraction of the peak kept at the ultimate strain
    double E = 0;                  // elastic modulus
    // The strength the brittle mechanisms take (shear, joints): for an
    // existing concrete under assessment the mean over FC and over the
    // code's γc, where fcd keeps the mean over FC of the ductile ones; 0
    // for the same as fcd.
    double fcdFragile = 0;
    double FcdFragile() const { return fcdFragile > 0 ? fcdFragile : fcd; }
    // The concrete as FRP debonding takes it (N/mm²): an existing one of an
    // assessment with its tests' mean, fcm = fm, fctm from it and its FC
    // (checks::CalcestruzzoFrpValutazione); fcmFrp 0 for fcm = fck + 8.
    double fcmFrp = 0, fctmFrp = 0, FCFrp = 1;
};
// Reinforcing steel of the model's material table.
struct TAcciaioPushover {
    double fyk = 0, ft = 0, fy = 0, Es = 2.0e6, Eu = 75; // eu in per mille
    bool Incrudimento = false, Curvo = false;
    // The stirrups' strength in shear, fyk but for an existing steel under
    // assessment taken over the code's γs; 0 for the same as fyk.
    double fykFragile = 0;
    double FykFragile() const { return fykFragile > 0 ? fykFragile : fyk; }
};

// Structural steel of the model's material table.
struct TAcciaioStrutturalePushover {
    double E = 2.1e6, fy = 2750, fu = 4300, Eu = 150; // eu in per mille
};
// A steel profile: kind (1-21, 23-25; UPushoverSezioni cuts each outline),
// the six dimensions of its kind (cm) and its centroid from the reference
// corner of its outline (cm); built up of two or four profiles with the
// spacings e1, e2 (cm), and for couplings 11-13 a channel of dimensions d2
// with its centroid values g1, g2.
struct TProfiloPushover {
    uint8_t Tipo = 0;
    uint8_t Accoppiamento = 0; // 0 single profile, 1-14 built up
    std::array<double, 6> d{};
    double xG = 0, yG = 0;
    int Acciaio = 1; // structural steel
    double e1 = 0, e2 = 0;
    std::array<double, 6> d2{};
    double g1 = 0, g2 = 0;
};

struct TBarraPushover {
    double y = 0, z = 0, Area = 0; // section axes: y along B, z along H (cm, cm²)
    double Diametro = 0;           // mm
};
// A rectangular reinforced-concrete section: width B along the local y axis,
// depth H along the local z axis (the plane of the vertical frame for a beam,
// the global X for a column with angle 0).
struct TSezioneCAPushover {
    double B = 0, H = 0, Copriferro = 0;
    // Bars of end I: the member's first bar section.
    std::vector<TBarraPushover> Barre;
    int Calcestruzzo = 1, Acciaio = 1;
    // Stirrups: bar diameter (mm), spacing at end I and at end J (cm), legs
    // parallel to the local y axis (along B) and to the local z axis.
    double DiamStaffe = 0, PassoStaffeI = 0, PassoStaffeJ = 0;
    int BracciY = 2, BracciZ = 2;
    // Outline other than the B × H rectangle (T, L, double T, cross, circle):
    // shape letter and dimensions; B and H are then its bounding box.
    TFormaSezioneNL Forma{};
    // Bars of end J: the member's last bar section (empty: the same as end I).
    std::vector<TBarraPushover> BarreJ;
    // The member's strengthening, when it has one the fibre model applies.
    bool Rinforzata = false;
    TRinforzoNL Rinforzo;
    // A concrete jacket of a rectangular section (none when its kind is 0).
    TCamiciaNL Camicia;
};

struct TNodoPushover {
    double X = 0, Y = 0, Z = 0;
    int Piano = 0, Master = 0, NodoModello = 0;
    // The node is kept out of any rigid body (a joint's rigid zone): it gets
    // an engine node of its own, with its body's restraints, and no floor
    // ties it through the body. A node bound straight to a rigid floor stays
    // the floor's. The solver input has no such flag, so a model made from
    // it never sets it.
    bool FuoriRigido = false;
    std::array<int, 6> Vincoli{};
    std::array<double, 6> Molle{};
    double CaricoZ = 0;             // gravity load (negative down), daN
    // The other components of the gravity loads (forces daN, moments daN·cm).
    double CaricoX = 0, CaricoY = 0;
    std::array<double, 3> MomentiGravita{};
    double FxSismica = 0, FySismica = 0; // static seismic forces of the actions X and Y
    // Equivalent static forces of the dominant mode along X and Y.
    double FxModale = 0, FyModale = 0;
    // The modal patterns: the six components (forces, moments) of the
    // dominant mode's action along X and along Y (kind 2), and of their
    // modal combinations (kind 3).
    std::array<double, 6> AzioneModaleX{}, AzioneModaleY{}, AzioneCombX{}, AzioneCombY{};
    double Massa = 0;               // daN·s²/cm
    // A node made for an internal release (storey −1): the structure's node
    // at whose end of the member it stands.
    int NodoOrigine = 0;
};
struct TMasterPushover {
    uint8_t Tipo = 0; // 0 rigid floor, 2 rigid body, 3 part of a rigid body
    int Padre = 0;
    double X = 0, Y = 0, Z = 0;
    int Piano = 0, NodoModello = 0;
    std::array<int, 6> Vincoli{};
    std::array<double, 6> Molle{};
    double FxSismica = 0, FySismica = 0;
    double FxModale = 0, FyModale = 0;
    std::array<double, 6> AzioneModaleX{}, AzioneModaleY{}, AzioneCombX{}, AzioneCombY{};
    double Massa = 0;
};
// What a solver element stands for in the fibre model: a frame member, an
// infill strut, a wall (the equivalent column of a wall plate) or a link
// the preparation added with no model member.
enum class TRuoloAstaPushover : uint8_t { Telaio, Puntone, Muro, Collegamento };

// Elastic properties of the solver section (Iy bends in the local x-z plane).
// As: its shear area, as the linear solver takes it for the members' shear
// deformation (0: none).
struct TElasticaPushover {
    double E = 0, G = 0, A = 0, Iy = 0, Iz = 0, J = 0;
    double As = 0;
};

// A vertical bar of a wall: position along the wall from its first point and
// across the thickness from its face (cm), diameter (mm).
struct TBarraMuroPushover {
    double x = 0, y = 0, Diametro = 0;
};
// A reinforced-concrete wall stood for by one member: the strip [x0, x1]
// of the wall (its whole length for one member per wall), its thickness,
// materials, distributed bars and transverse bars.
struct TMuroPushover {
    double Spessore = 0, Lunghezza = 0, x0 = 0, x1 = 0;
    int Calcestruzzo = 1, Acciaio = 1;
    bool Armato = false; // the wall has a rebar set
    bool ArmaturaMinima = false; // its bars are the code's minimum, laid for want of the wall's own
    bool FerriRilevati = false; // an existing wall on the bars found on site
    bool SenzaFerriRilevati = false; // an existing wall under an assessment whose bars were not found
    uint8_t CodiceFerriRilevati = 0; // the wall check's code refusing the found bars (0: none)
    double Copriferro = 3;
    std::vector<TBarraMuroPushover> Barre;
    double DiamDefault = 12; // mm, end bars of a strip with no bar at all
    double DiamStaffe = 8, PassoStaffe = 20; // transverse bars: mm, cm
    int Piano = 0, Numero = 0, Filo1 = 0, Filo2 = 0;
};

struct TAstaPushover {
    int NodoI = 0, NodoJ = 0;
    TRuoloAstaPushover Ruolo = TRuoloAstaPushover::Telaio;
    // Struts, walls and links: the solver section (frame members take theirs
    // from the fibre section, and from the solver section only the ratio of
    // its shear area to its area).
    TElasticaPushover Elastica;
    TMuroPushover Muro;               // walls
    double ResistenzaPuntone = 0;     // struts: crushing force (daN, positive)
    uint8_t Tipo = 1;          // solver kind: 3 leaves the member out of the fibre model
    bool Pilastro = false;
    uint8_t Materiale = 0;     // 0 reinforced concrete, 2 steel, 3 timber
    int AstaModello = 1;
    TSezioneCAPushover Sezione;
    TProfiloPushover Profilo;  // steel members
    // Timber members stay elastic: their moduli (daN/cm²) on the B × H section.
    double ModuloElastico = 0, ModuloTaglio = 0;
    double CaricoZ = 0;        // uniform gravity load (daN/cm, negative down)
    double Angolo = 0;         // section rotation about the axis (degrees)
    // Rigid end lengths along the axis (cm), from the joint zones.
    double ZonaRigidaI = 0, ZonaRigidaJ = 0;
    // Storeys and grid lines of the two ends in the model (for messages).
    int PianoI = 0, PianoJ = 0, FiloI = 0, FiloJ = 0;
    // Internal releases of the two ends, per freedom in local axes (ux uy uz
    // rx ry rz; end I at 2k, end J at 2k + 1): fixity factors, 1 restrained,
    // 0 released, between them a partial restraint; springs (daN/cm,
    // daN·cm) when VincIntFattori is false. See UPushoverRilasci.
    std::array<double, 12> VincInt{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    bool VincIntFattori = true;
    // Cracked-stiffness factors of the member's seismic state: EA, EI in the
    // x-z plane, EI in the x-y plane, GJ.
    std::array<double, 4> ParamRigFes{1, 1, 1, 1};
};

// A short piece of a member between the structure's node and the member's
// release node: its release element carries the release's springs.
// It lies in the member's rigid zone at that end when the zone is at least
// its flexible length: the release node, and with it the hinge, then stand
// at the end of the zone, where the linear solver releases the end; a
// shorter zone (or none) leaves it past the zone.
struct TSegmentoRilascioPushover {
    int NodoI = 0, NodoJ = 0; // in the member's direction
    int Asta = 0;             // the member
    bool Inizio = true;       // at the member's end I
    double ZonaRigidaI = 0, ZonaRigidaJ = 0; // the segment's own rigid part, at the structure's node
    double ZonaRigidaAsta = 0; // the member's rigid zone at this end, as the linear solver has it
};

// The member (index from 1) whose shear springs a step would take past
// their strength if their share of it grew as it did over the last step:
// `ultimo` and `precedente` hold each member's largest share at the last
// two converged steps. The one reaching furthest; -1 for none.
int QuotaTaglioOltreResistenza(const std::vector<double>& ultimo, const std::vector<double>& precedente);

// The non-linear solver input of the pushover: entry 0 of every list is a
// dummy, as in the solver input.
struct TModelloPushover {
    std::vector<TNodoPushover> Nodi{1};
    std::vector<TMasterPushover> Master{1};
    std::vector<TAstaPushover> Aste{1};
    std::vector<TCalcestruzzoPushover> Calcestruzzi{1};
    std::vector<TAcciaioPushover> Acciai{1};
    std::vector<TAcciaioStrutturalePushover> AcciaiStrutturali{1};
    int NumPiani = 0;
    // Storey data: masses and totals of the static seismic forces (1-based).
    std::vector<double> MassePiano{0};
    // Spectra in the order SLV, SLD, SLC, SLO; site for the return periods.
    std::array<TSpettroNL, 4> Spettri{};
    // Infill panels modelled as struts (the general data's switch): without
    // it the struts stay out of the fibre model.
    bool PuntoniTamponamenti = false;
    // Rigid joint zones tie coincident joint nodes to rigid bodies: element
    // ends on a rigid body are then carried back to their own node.
    bool ZoneRigideNodi = false;
    // An existing building, assessed (Circolare 2019 C8.7.2.3.2): its
    // curves reach SLV where the chord rotation of a primary reinforced-
    // concrete member end first reaches 3/4 θu and SLC where it reaches θu
    // (θu by C8.7.2.1, γel 1.5, members without seismic detailing); the
    // fibres' stages then only tell the members' state. Otherwise SLV and
    // SLC are the first ends at fibre stages 4 and 5.
    bool Esistente = false;
    std::function<double(double)> TempoRitornoDaPGA;
    // Release nodes of the members' ends I and J (per member, 0 none) and
    // the release segments (entry 0 a dummy), made once by
    // PreparaRilasciPushover.
    std::vector<int> IndNodiZL_Eini, IndNodiZL_Efin;
    std::vector<TSegmentoRilascioPushover> SegmentiRilascio{1};
    bool RilasciPreparati = false;
};

// A beam-column joint checked on the gravity state (see UPushoverNodi).
struct TVerificaNodoPushover {
    int Nodo = 0;          // solver node
    int Pilastro = 0;      // the column that gives the joint its section
    bool Confinato = false;
    double N = 0;          // axial force of the column above, compression positive (daN)
    double Ag = 0;         // horizontal section (cm²)
    double VResX = 0, VResY = 0; // shear resistances (daN); confined joints: not limited
    double VnX = 0, VnY = 0;     // shear demands (daN)
    bool Verificato() const { return Confinato || (VnX <= VResX && VnY <= VResY); }
};

// The rigid floor (master index, 0 none) that ties node `n` in its plane as
// the fibre model ties it: a node of the floor, or a node of a rigid body
// (a joint's rigid zone) that is itself a part of the floor.
int ImpalcatoRigidoNodo(const TModelloPushover& m, int n);
// Whether a rigid floor holds the length of member `a`: both its ends (the
// structure's nodes of released ends) tied by the same floor and lying in
// its plane, their levels apart by no more than the floor's own tolerance
// (TolleranzaPianoImpalcato: the one beyond which a floor is not plane and
// the push refused; an end on a joint's rigid body may sit off the floor's
// level, a rafter's ridge above it). A floor ties
// the plan distance of the two ends, and the columns the heights, so the
// elongation of a cracked fibre hinge is restrained there and nowhere else;
// a rafter whose ends rise along it, or a member of a level without a rigid
// floor, carries the axial force the push gives it.
bool AstaNelPianoDiImpalcatoRigido(const TModelloPushover& m, const TAstaPushover& a);

// What the driver keeps besides the results object FeCalcolo_Nl_Dati.
struct TRisultatiPushover {
    std::vector<float> SforzoNormaleIniziale, SforzoNormaleFinale;
    std::vector<std::array<float, 4>> ResistenzeNodo;
    // Control displacements at which SLD, SLV and SLC were recorded (0: never).
    double DSLD = 0, DSLV = 0, DSLC = 0;
    bool Valutata = false; // the curve was bilinearised
    std::string LogMotore;
    // The beam-column joints checked on the gravity state (when asked).
    std::vector<TVerificaNodoPushover> VerificheNodi;
    // Existing buildings: the member end whose chord rotation first reached
    // 3/4 θu (SLV) and θu (SLC), at the step that marked the state.
    struct TRotazioneCordaStato {
        int Asta = 0;       // 0: not reached
        int Estremo = 0;    // 0 end I, 1 end J
        int Piano = 0;      // 0 about local y (depth H), 1 about local z (depth B)
        double Domanda = 0; // chord rotation (rad)
        double ThetaU = 0;  // its collapse rotation θu (rad)
        double N = 0, Lv = 0; // daN (compression negative), cm
    };
    TRotazioneCordaStato CordaSLV, CordaSLC;
};

// A part of the model the 3D view frames (a box, cm); inactive: the whole.
struct TInquadraturaPushover {
    bool Attiva = false;
    std::array<double, 3> Minimo{}, Massimo{};
    double Zoom = 1.0;
    std::array<double, 3> Centro() const
    {
        return {(Minimo[0] + Massimo[0]) / 2, (Minimo[1] + Massimo[1]) / 2, (Minimo[2] + Massimo[2]) / 2};
    }
};

// What the driver asks of its window; empty entries do nothing.
struct TVistaPushover {
    std::function<void(const std::string&)> Stato;
    std::function<void()> PompaMessaggi;
    std::function<void(double x, double y)> PuntoCurva;
    std::function<void(const std::string& titolo, uint32_t colore, double x, double y)> AggiungiPuntoStatoLimite;
    std::function<void(const std::vector<corlin::RecordStadio>& ultimi)> GrigliaPassi;
    // Redraw the 3D view on the model and the results of the current step,
    // framing a part of it when the framing is active.
    std::function<void(const TModelloPushover&, const corlin::TFeCalcolo_Nl_Dati&, const TInquadraturaPushover&)>
        Vista3D;
};

// The steps of the solver package around the fibre model; the program binds
// them to the solver input, tests script them. Empty entries succeed.
struct TPassiPushover {
    // Turns the solver input into the input of the push in this direction;
    // returns the masters whose rigid floor is not plane.
    std::function<std::vector<int>(TModelloPushover&, corlin::TDirAnalisiNL)> PreparaInputPushover;
    // Cracked-stiffness parameters: empty text on success, else the
    // description; `soloAvviso` when the description is only a warning.
    std::function<std::string(TModelloPushover&, bool& soloAvviso)> RigidezzaFessurata;
};

class TPushover {
public:
    TPushover(TModelloPushover& modello, const TPreferenzePushover& pref, TListaMsgErr& messaggi,
              bool& calcoloTerminato, std::filesystem::path nomeCalcolo = {}, TVistaPushover vista = {},
              TPassiPushover passi = {});
    ~TPushover();

    // One analysis. Leaves its results in FeCalcolo_Nl_Dati and, when the
    // driver has a calculation name, stores them under the direction in the
    // non-linear result file of that calculation.
    void EseguiAnalisiPushover(corlin::TDirAnalisiNL direzione, const std::string& prefisso);
    const TRisultatiPushover& Risultati() const { return ris_; }
    // The engine of the run exists (phase 1 passed) until its end.
    bool MotoreCreato() const { return motoreCreato_; }
    // Ordered phase texts of the last run (without prefix and caption).
    const std::vector<std::string>& Fasi() const { return fasi_; }

private:
    struct Stato;
    void Fase(const std::string& testo, bool pompa = true);
    bool Preparazione();
    void AnalisiSforziNormali();
    void VerificheNodi();
    void ModelloFibre();
    void NodiEVincoli();
    void MaterialiSezioniElementi();
    void SezioniAcciaio(int asta, std::array<int, 2>& sezioni);
    int MolleTaglio(int base, double GA, double GJ, double Vy, double Vz, int asta, int estremo);
    void ElementiPareteTamponamenti();
    std::array<double, 6> OffsetNodiDaMaster(int a, int b, const std::vector<bool>& suCorpo) const;
    void CarichiGravita();
    void PassoGravita();
    void NodoControlloEProfilo();
    void AnalisiIncrementale();
    void Valutazione();
    void Chiusura();
    void AcquisisciRisultatiPasso();
    void PreparaRotazioniCorda();
    void ControllaRotazioniCorda();
    void AggiungiRecordStadio(int elemento, int estremo);
    void RegistraSpostamentiPianiStatoLimite(int cella);
    std::array<int, 4> CercaNodiEstremiLivello() const;
    void CalcolaSistemaEquivalenteDeformata(double& mStar, double& gamma, double& percM1) const;
    // One engine call, made only while the chain flag holds; its result
    // becomes the flag.
    bool C(const std::function<bool(corlin::TFeCalcolo_Nl&)>& chiamata);

    TModelloPushover& m_;
    TPreferenzePushover pref_;
    TListaMsgErr& msg_;
    bool& terminato_;
    std::filesystem::path nomeCalcolo_;
    TVistaPushover vista_;
    TPassiPushover passi_;
    TRisultatiPushover ris_;
    std::vector<std::string> fasi_;
    bool motoreCreato_ = false;
    std::unique_ptr<Stato> s_;
    corlin::TFeCalcolo_Nl_Dati& D_;
};

} // namespace calcrun
