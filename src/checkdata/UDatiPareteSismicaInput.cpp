// Design input of a reinforced-concrete seismic wall from the model.
#include "checkdata/UDatiPareteSismicaInput.h"

#include <algorithm>
#include <cmath>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UPreparaVerificheAste.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

// The match is exact and case-sensitive. B450C and B450A share code 3 with FeB44K, and any
// unlisted grade gives 4.
uint8_t CodiceTipoAcciaioParete(const std::string& grado)
{
    if (grado == "FeB22K") return 0;
    if (grado == "FeB32K") return 1;
    if (grado == "FeB38K") return 2;
    if (grado == "FeB44K" || grado == "B450C" || grado == "B450A") return 3;
    return 4;
}

namespace {

// The wall record of piece `i` (1-based) of the check record.
nubrel::TMur MuroPezzo(const nubrel::TInputMovra& m, const TParete& p, int i, int& piano)
{
    // Pieces are counted from 1 and entry 0 of Id is not a piece: a list of size 4 accepts 1 to 3,
    // and a list of size 0 or 1 accepts nothing.
    if (i < 1 || i >= static_cast<int>(p.Elem.Id.size()))
        vantor::LanciaRangeError(i, 1, static_cast<int>(p.Elem.Id.size()) - 1);
    int num = 0;
    return m.Muri.getMuroGlob(p.Elem.Id[static_cast<std::size_t>(i)].Glob, piano, num);
}

// Material numbers run from 1 to 10; checking them here stops a bad one before the material table
// is read.
void ControllaNumero(int n)
{
    if (n < 1 || n > 10)
        vantor::LanciaRangeError(n, 1, 10);
}

} // namespace

// Fills the general data, geometry and preferences first, then adds one DIP entry per level. The
// order matters, because the level loop reads the code number and the verification preferences
// back from `out`. `E` may be null: the levels are then built without forces. An exception can
// leave `out` partly filled.
void GeneraDatiPareteSismica(const nubrel::TInputMovra& m, const TPreferenzeVerifiche& pref, const TParete& p,
                             const TDatiPareteSismica& geo, int tipoVerifica, ITagliSezionePareti* E,
                             uint8_t fattoreAncoraggio, TInputPSCA& out)
{
    // The lists below are only appended to, so without this reset a second call would add to the
    // first one's data.
    out = TInputPSCA{};
    const auto& g = m.DatiGenModello;
    const auto& d = g.StrutturaDatiGenerali;
    const int b = p.PianoTerra;
    out.N_FiloFisso_Sx = p.Ni;
    out.N_FiloFisso_Dx = p.Nf;
    int pianoW1 = 0;
    // Piece 1 stands for the whole wall when the concrete and the block-formwork type are chosen.
    // A wall without pieces stops here with a range error.
    const nubrel::TMur w1 = MuroPezzo(m, p, 1, pianoW1);

    // Fixed lines along the wall: its frame's for a seismic wall (the model's
    // walls keep no frame of their own: the check record's), else the ends
    // of its pieces.
    if (p.Sismica && p.Telaio > 0) {
        for (int f : m.Telai.getFili(p.Telaio))
            out.Vet_NumFF.push_back(f);
    } else {
        // Entry 0 is skipped, as in the list of pieces.
        for (std::size_t i = 1; i < p.Elem.Nodi.size(); ++i)
            out.Vet_NumFF.push_back(p.Elem.Nodi[i]);
    }
    // The abscissae come from the first level alone and serve the whole wall.
    if (!geo.Liv.empty())
        out.Vet_AscisseFF = geo.Liv.front().Ascisse;

    // Materials: the wall's concrete; the bar steels of the base storey's
    // wall preferences. A block-formwork type must be of kind 2; the model's
    // types carry no concrete or steel of their own, so the wall's concrete
    // and the preferences' steels serve for it too.
    if (w1.TipoMuraturaArmata != 0) {
        const auto& t = m.TipiMuraturaArmata.get_tipo(w1.TipoMuraturaArmata);
        if (t.Tipo != 2)
            throw vantor::EMovra("GeneraDatiPareteSismica caso non previsto");
        out.DGen.B_DURISOL = true;
        out.DGen.Dt_DURISOL = &t;
    }
    ControllaNumero(w1.NumMateriale);
    int accO = 0, accV = 0;
    AcciaiArmaturaParete(pref, b, accO, accV);
    const vantor2::TMaterCls& cls = m.EditorMateriali.Cls(w1.NumMateriale);
    const vantor2::TMaterAcciaioArmature& armV = m.EditorMateriali.AcciaioArm(accV);
    const vantor2::TMaterAcciaioArmature& armO = m.EditorMateriali.AcciaioArm(accO);

    // Anything other than a new design counts as an assessment. The flag feeds the dissipative
    // regime, the general data and the choice of preference set.
    const bool valutazione = d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    auto& dg = out.DGen;
    dg.ClasDutt = g.getCodiceDuttilita();
    dg.Normativa = static_cast<uint8_t>(d.Codici.Normativa);
    TDatiRegime reg;
    reg.ComportamentoDissipativo = d.Codici.ComportamentoDissipativo;
    reg.ClasseDuttilita = d.Codici.ClasseDuttilita;
    reg.CodiceNorma = static_cast<int>(d.Codici.Normativa);
    reg.Valutazione = valutazione;
    // The regime is asked for the ground storey only, and any positive answer sets the flag.
    dg.ZonaSismica = RegimeDissipativoPiano(reg, b, true) > 0;
    // A model without behaviour factors (not seismic, or not yet set) would
    // give no ellipse: the wall is then designed elastically.
    dg.q_Factor = d.Sito.qX > 0 && d.Sito.qY > 0
                      ? FattoreStrutturaParete(p.Pi.X, p.Pi.Y, p.Pf.X, p.Pf.Y, d.Sito.qX, d.Sito.qY, p.Sismica, pref)
                      : 1.0f;
    // The model keeps no large-lightly-reinforced-walls choice: walls are
    // designed as ductile walls.
    dg.BGrandeParDebolmArm = false;
    dg.BPareteDuttile = true;
    dg.B_PareteSismica = p.Sismica;
    dg.VarCor = d.Materiali.ClasseEsposizione;
    dg.Coprif_DaDurabilita = d.Materiali.CopriferriDaDurabilita != 0;
    dg.BElemDiParAcc = p.PresTravAcc > 0;
    dg.B_Chiamante_PGA = valutazione;

    auto& ge = out.Geom;
    ge.Coprif = p.Cop;
    // One height per level, in the same order as the DIP entries, so the same index serves both.
    for (const auto& l : geo.Liv)
        ge.VAltezze.push_back(l.Altezza);
    ge.Base = p.Luce;
    ge.Factor_Fi_ProAncor = fattoreAncoraggio;
    ge.Pol_ElemTraviSup = geo.TraT, ge.Pol_TraviSup_CA = geo.TraTMatCa;
    ge.Pol_ElemTraviInf = geo.TraP, ge.Pol_TraviInf_CA = geo.TraPMatCa;
    ge.Pol_ElemParSup = geo.ParT, ge.Pol_ElemParInf = geo.ParP;
    ge.Pol_Elem_Pil_SX = geo.PilS, ge.Pol_Pil_SX_CA = geo.PilSMatCa;
    ge.Pol_Elem_Pil_DX = geo.PilD, ge.Pol_Pil_DX_CA = geo.PilDMatCa;
    ge.Pol_Elem_CA_Pareti_SX = geo.ParS, ge.Pol_Elem_CA_Pareti_DX = geo.ParD;

    // An assessment takes set 1 and a design set 0. The result also decides which optional load
    // kinds are read from the engine for each level.
    const int tipoPGA = valutazione ? 1 : 0;
    out.PrefVer = PreferenzeVerificaParete(pref, tipoPGA);
    // The model's materials carry no own "ignore the code's bar rules" flag.
    out.PrefCriP = PreferenzeCriteriParete(pref, false);
    out.BNodoPiedeFondazione = p.NodoPiedeFondazione;
    // Inverted limits let the first axial force replace both. If no seismic force is read they
    // stay as they are, so a minimum above the maximum means that no value was found.
    out.DATIInVerDuttilita.NMin = FLT_MAX;
    out.DATIInVerDuttilita.NMax = -FLT_MAX;

    // 256 levels are accepted and 257 raise the error.
    if (geo.Liv.size() > 256)
        vantor::LanciaRangeError(static_cast<long long>(geo.Liv.size()), 0, 256);
    const bool spettroEl = SpettroElasticoParete(p.Sismica, pref);
    const auto& sle = pref.Sle.PareteCA;
    for (std::size_t j = 0; j < geo.Liv.size(); ++j) {
        const auto& liv = geo.Liv[j];
        // The first piece of the level supplies its thickness and concrete strength, so an empty
        // level cannot be handled.
        if (liv.VetElem.empty())
            vantor::LanciaRangeError(0, 1, 1);
        TDatiInp_Elem e;
        e.NumImp = static_cast<int>(j);
        int pianoPrimo = 0;
        const nubrel::TMur wl = MuroPezzo(m, p, liv.VetElem.front(), pianoPrimo);
        ControllaNumero(wl.NumMateriale);
        const double fck = m.EditorMateriali.Cls(wl.NumMateriale).fck;
        const double fyk = armV.fyk;
        auto& mt = e.Mat;
        // These are pointers, so the materials must outlive `out`. All levels share the same
        // three.
        mt.M_Arm_V = &armV, mt.M_Arm_O = &armO, mt.M_Cls = &cls;
        mt.M_CoeffOmo = static_cast<float>(d.Materiali.CoeffOmogeneizzazione);
        // Each limit is a coefficient times a strength: 0.45 with an fck of 25 gives 11.25. The
        // steel limits use the strength of the vertical bars.
        mt.M_SigmaLimiteCls_RR = static_cast<float>(sle.Rara.CoefTensLimCLS * fck);
        mt.M_SigmaLimiteCls_FF = static_cast<float>(sle.Freq.CoefTensLimCLS * fck);
        mt.M_SigmaLimiteCls_QP = static_cast<float>(sle.Perm.CoefTensLimCLS * fck);
        mt.M_SigmaLimiteAcciaio_RR = static_cast<float>(sle.Rara.CoefTensLimACC * fyk);
        mt.M_SigmaLimiteAcciaio_FF = static_cast<float>(sle.Freq.CoefTensLimACC * fyk);
        mt.M_SigmaLimiteAcciaio_QP = static_cast<float>(sle.Perm.CoefTensLimACC * fyk);
        mt.wklim_RR = sle.Rara.AmpiezzaMax, mt.wklim_FF = sle.Freq.AmpiezzaMax, mt.wklim_QP = sle.Perm.AmpiezzaMax;
        // The grade name depends on the design code, so dg.Normativa must already be set.
        const std::string gradoV = armV.TipoDaNorm(dg.Normativa), gradoO = armO.TipoDaNorm(dg.Normativa);
        mt.AV_TipoAcciaio = CodiceTipoAcciaioParete(gradoV);
        // The modulus ratio of the concrete: steel over concrete modulus.
        mt.M_RappModElCls = cls.Ec > 0 ? armV.Es / cls.Ec : 0.0f;

        std::vector<int> piani;
        for (const int32_t v : liv.VetElem) {
            // Id is indexed directly here, without MuroPezzo, so the same range check is repeated.
            if (v < 1 || v >= static_cast<int>(p.Elem.Id.size()))
                vantor::LanciaRangeError(v, 1, static_cast<int>(p.Elem.Id.size()) - 1);
            piani.push_back(p.Elem.Id[static_cast<std::size_t>(v)].LocPia);
        }
        // The level's preferences are drawn from the storeys of all its pieces, not just the
        // first.
        e.PrefArm = PreferenzeArmaturaLivello(pref, piani, gradoV, gradoO);

        auto& go = e.Geo;
        go.Spess = wl.Spessore;
        for (const auto& f : liv.Fori)
            go.GeomForo.push_back({f.p, f.B, f.H, false});
        // Only nature code 1 sets these flags; any other value leaves them false.
        go.BPil_CA_Sx = p.NatPilIn == 1;
        go.BPil_CA_Dx = p.NatPilFi == 1;
        go.Lung_PilSx = p.ConVerIn;
        go.Lung_Pil_Dx = p.ConVerFi;
        go.BPolRettangolare = liv.PolRett;
        go.Profilo_Sup = liv.Poligono;
        go.Rientro_Sez = liv.Trasla;
        e.PresTravAcc = p.PresTravAcc > 0;

        if (E != nullptr) {
            // The engine needs the solver's own index for each piece, kept in the same order as
            // VetElem. The storey returned alongside it is not used.
            std::vector<int32_t> pianiSolver;
            for (const int32_t v : liv.VetElem) {
                int s = 0;
                pianiSolver.push_back(MuroPezzo(m, p, v, s).IndiceSef[0]);
            }
            // The ductility range belongs to the whole wall, so the same structure is passed at
            // every level, although only level 0 changes it.
            SollecitazioniLivelloPareteSismica(static_cast<int>(j), liv.Quota, liv.RifSol, pianiSolver, tipoVerifica,
                                               out.PrefVer, spettroEl, *E, e.Soll_S, out.DATIInVerDuttilita);
        }
        // `e` is spent after this. The material pointers inside it stay valid, since they point
        // outside the entry.
        out.DIP.push_back(std::move(e));
    }
}

} // namespace checkdata
