"""Drawing-preference files built from the format table of the drawing
preferences (user-wide file "Preferenze_Graficizzazione.dat", little-endian,
no padding, version 21 = 5,335 bytes; a field marked "from N" is present
only in files of version N or later; version 11 and 12 files carry one and
two extra bytes after LungAmmorsamentoMonconi). Python 3 standard library
only, no code of the program.

    preferenze_graficizzazione.py FOLDER

writes into FOLDER:
  v21.dat    version 21 with values planted at offsets 4 (Telai_Scala),
             96 (FRPPilastri_Scala), 100 (FRPPilastri_NumRighe), 531 (the
             first layer entry), 5333 and 5334 (the last two booleans)
  v12.dat    version 12, its two extra bytes, the fields it has
  v15.dat    version 15 (no layer block: that comes from version 16)
  cut100.dat the first 100 bytes of v21.dat
  empty.dat  no byte
  v99.dat    v21.dat with version 99
and prints "file field value" lines: what a reader must find in each, by the
format's rules (absent fields at their defaults; below version 17
AncoraggioInFondazione and SeparaFerriRichiamoPareti are forced true; below
20 Tbs1FondiMonconiInferiori false; below 21 EstendiIntradossoFondazione
false; a read past the end keeps the fields read before it).
"""

# Run with its arguments by the C++ test that reads what it writes.
SOLO_CON_ARGOMENTI = "tests/drawings/test_livelli_preferenze.cpp"
import os
import struct
import sys

# The 98 layers: name, colour, thickness (mm).
LAYERS = [
    ("0", 7, 0),
    ("TITOLI", 7, 0),
    ("TESTATA", 7, 0),
    ("CONTORNI", 7, 0),
    ("FERRIPIL", 6, 0),
    ("AMMORSAMENTI", 13, 0.05),
    ("Quote", 7, 0.05),
    ("SEZIONI", 7, 0),
    ("STAFFE", 5, 0),
    ("QUOTE_STAFFE", 7, 0.05),
    ("QUOTE_FERRI", 7, 0.05),
    ("ASSI", 7, 0),
    ("SEPARA_FERRI", 7, 0),
    ("TESTI", 7, 0),
    ("TABELLA", 7, 0),
    ("TRA_DIRITTI_SUP_ESP", 1, 0.4),
    ("TRA_DIRITTI_SUP", 1, 0),
    ("TRA_DIRITTI_INF_ESP", 1, 0.4),
    ("TRA_DIRITTI_INF", 1, 0),
    ("TRA_MONCONI_ESP", 1, 0.4),
    ("TRA_MONCONI", 1, 0),
    ("TRA_SAGOMATI_ESP", 1, 0.4),
    ("TRA_SAGOMATI", 1, 0),
    ("TRA_FERRI_PARETE_ESP", 3, 0.4),
    ("TRA_FERRI_PARETE", 3, 0),
    ("ARM_LONG_ESP", 1, 0.4),
    ("ARM_LONG", 1, 0),
    ("LEGATURE", 3, 0.13),
    ("PAR_ORIZ_ESP", 1, 0.4),
    ("PAR_ORIZ", 1, 0),
    ("PAR_ORIZINF_ESP", 1, 0.4),
    ("PAR_ORIZINF", 1, 0),
    ("PAR_VERT_ESP", 1, 0.4),
    ("PAR_VERT", 1, 0),
    ("PAR_LEGATURE", 3, 0.13),
    ("PAR_POSFERRI", 5, 0),
    ("PAR_ARMATURA", 1, 0),
    ("PAR_TELAIO_ACCIAIO", 5, 0),
    ("SER_ECM_Quote", 7, 0.4),
    ("SER_ECM_Reticolari", 1, 0.05),
    ("SER_ECM_Cls", 8, 0.13),
    ("SER_ECM_Correnti", 5, 0.4),
    ("SER_ECM_Piatto", 195, 0.13),
    ("SER_ECM_Monconi", 210, 0.05),
    ("SER_ECM_Martelli", 15, 0.05),
    ("SER_ECM_Parete", 125, 0.05),
    ("SER_ECM_Puntelli", 7, 0.05),
    ("SOLAI_FERRI_ESP", 1, 0.4),
    ("SOLAI_FERRI_IMP", 1, 0),
    ("SOLAI_SIMBOLO", 13, 0.15),
    ("SOLAI_FERRI_BORDI", 7, 0.15),
    ("SOLAI_CONSOLIDAMENTO", 4, 0.4),
    ("Pignatte", 7, 0),
    ("FILIFISSI", 3, 0.8),
    ("Travi", 1, 0.18),
    ("Pilastri", 6, 0.4),
    ("Platee", 7, 0),
    ("PLATEE_INF", 1, 0),
    ("PLATEE_UCS", 1, 0.15),
    ("PLATEE_FERRI_D1", 1, 0.4),
    ("PLATEE_FERRI_D2", 2, 0.4),
    ("PLATEE_ZONE_CRITICHE", 1, 0),
    ("Plinti", 6, 0),
    ("SCALE", 4, 0),
    ("Pareti", 5, 0.4),
    ("TRAVETTI", 7, 0.35),
    ("Balconi", 13, 0.05),
    ("BALCONI_FERRI", 13, 0.4),
    ("BALCONI_SIMBOLO", 7, 0),
    ("Cuci-Scuci", 1, 0),
    ("Cuciture con FRP", 106, 0),
    ("Cerchiature esterne con FRP", 253, 0),
    ("Rinforzo con FRP", 253, 0),
    ("Numerazione Rinforzo FRP", 1, 0),
    ("Rete in FRP", 106, 0),
    ("FRPTaglio", 122, 0),
    ("FRPLong", 134, 0.4),
    ("RinfAccTaglio", 12, 0),
    ("RinfAccLong", 14, 0.4),
    ("TRA_ACC_LONG_ESP", 6, 0.4),
    ("TRA_ACC_LONG", 6, 0.4),
    ("TRA_ACC_TRASV_ESP", 5, 0.4),
    ("TRA_ACC_TRASV", 5, 0.4),
    ("PAR_ConFori_ESP", 10, 0.4),
    ("PAR_ConFori", 10, 0.4),
    ("Dulma_Sez", 4, 0),
    ("Dulma_ArmLong", 1, 0),
    ("Dulma_ArmTrasv", 5, 0),
    ("Dulma_Pali", 3, 0),
    ("Dulma_AllFond", 4, 0),
    ("Dulma_AllTra", 40, 0),
    ("Dulma_RinfInfTra", 114, 0),
    ("Dulma_RinfTra", 201, 0),
    ("Dulma_NervTra", 233, 0),
    ("PAR_INCL", 1, 0),
    ("SOLAI_Travetti_Legno", 7, 0),
    ("Rinforzo con CAM", 0, 0),
    ("Numerazione Rinforzo con CAM", 1, 0),
]

# (field, struct code, version from which present, default)
# "S255"/"S100": short string written whole; "LAYERS": the layer block.
FIELDS = [
    ("Telai_Scala", "i", 0, 50),
    ("Telai_NumRighe", "B", 0, 1),
    ("Telai_PercTesto", "i", 0, 100),
    ("VisSezioniTravi", "?", 0, True),
    ("VisSezioniInCampata", "?", 0, True),
    ("FattIngrSezTelai", "f", 0, 1.0),
    ("QuotePilSupAllineati", "?", 0, True),
    ("VisCodiceSezione", "?", 0, False),
    ("NumTotaleStaffe", "?", 0, False),
    ("UsaFiloFissoAsteAggiunte", "?", 0, True),
    ("VisRighePosizioniFerri", "?", 0, False),
    ("AmmorsamentiMonconi", "?", 0, True),
    ("LungAmmorsamentoMonconi", "B", 0, 10),
    ("OLD", None, None, None),
    ("TelSpezzaSeDyMax", "f", 14, 10.0),
    ("Pilastrate_Scala", "i", 0, 50),
    ("Pilastrate_NumRighe", "B", 0, 1),
    ("Pilastrate_PercTesto", "i", 0, 100),
    ("FattIngrSezPil", "f", 0, 1.0),
    ("SeparaFerriRichiamoPil", "?", 0, False),
    ("AmmorsAncIntermPil", "B", 0, 60),
    ("DisegnaNodo", "?", 9, True),
    ("DiamDiversiFerriRichiamo", "?", 19, False),
    ("Plinti_Scala", "i", 0, 25),
    ("Plinti_NumRighe", "B", 0, 1),
    ("Pali_Scala", "i", 0, 50),
    ("Pali_NumRighe", "B", 0, 1),
    ("ArchiTravi_Scala", "i", 0, 50),
    ("ArchiTravi_NumRighe", "B", 0, 1),
    ("DistinteFerri_Scala", "i", 0, 50),
    ("DistinteFerri_NumRighe", "B", 0, 4),
    ("Pareti_Scala", "i", 0, 50),
    ("Pareti_NumRighe", "B", 0, 1),
    ("Pareti_PercTesto", "i", 0, 100),
    ("Solai_Scala", "i", 0, 50),
    ("Solai_NumRighe", "B", 0, 1),
    ("Carpenterie_Scala", "i", 0, 50),
    ("Carpenterie_NumRighe", "B", 0, 1),
    ("Balconi_Scala", "i", 2, 50),
    ("Balconi_NumRighe", "B", 2, 1),
    ("FRPTravi_Scala", "i", 5, 50),
    ("FRPTravi_NumRighe", "B", 5, 1),
    ("FRPPilastri_Scala", "i", 5, 50),
    ("FRPPilastri_NumRighe", "B", 5, 1),
    ("TraviAccoppiamento_Scala", "i", 6, 50),
    ("TraviAccoppiamento_NumRighe", "B", 6, 1),
    ("PaDissipative_Scala", "i", 6, 50),
    ("PaDissipative_NumRighe", "B", 6, 1),
    ("Consolidamenti_Scala", "i", 6, 50),
    ("Consolidamenti_NumRighe", "B", 6, 1),
    ("CambioFoglioPerPiano", "?", 0, False),
    ("PosizioneIntestazione", "B", 0, 0),
    ("VersioneCad", "i", 0, 2000),
    ("LarghezzaFoglio", "f", 0, 210.0),   # no printer: A4
    ("AltezzaFoglio", "f", 0, 297.0),
    ("MargineSx", "f", 0, 10.0),
    ("MargineDx", "f", 0, 10.0),
    ("MargineSup", "f", 0, 10.0),
    ("MargineInf", "f", 0, 10.0),
    ("ScalaSeNonEntra", "?", 0, True),
    ("StampaIntestazione", "?", 0, True),
    ("ScalaReale", "?", 0, False),
    ("CalcoloAutomaticoRighe", "?", 0, True),
    ("AnteprimaFoglio", "?", 0, False),
    ("MarcatoriPiegatura", "?", 0, False),
    ("ImpaginaPerPiano", "?", 0, False),
    ("NomeStampante", "S255", 0, ""),
    ("NomeFoglio", "S100", 0, ""),
    ("Orientamento", "B", 0, 0),
    ("BalconiAgganciatiATrave", "?", 3, True),
    ("IntestazioneInTuttiIFogli", "?", 4, False),
    ("AmmorsAncIntermPareti", "B", 8, 60),
    ("LungCommercialeBarre", "f", 10, 1140.0),
    ("AncoraggioInFondazione", "?", 10, True),
    ("SeparaFerriRichiamoPareti", "?", 10, True),
    ("ArmaturaConsolidamentoTravi", "B", 15, 0),
    ("ArmaturaConsolidamentoPilastri", "B", 15, 0),
    ("Tbs1FondiMonconiInferiori", "?", 20, False),
    ("LAYERS", None, 16, None),
    ("AncoraggioElemInferiore", "?", 18, False),
    ("EstendiIntradossoFondazione", "?", 21, False),
]


def short_string(s, n):
    b = s.encode("cp1252")[:n]
    return bytes([len(b)]) + b + bytes(n - len(b))


def layer_entry(name, colour, thickness):
    return short_string(name, 40) + struct.pack("<if", colour, thickness)


def build(version, values, layers, extra=b""):
    out = struct.pack("<i", version)
    for name, code, since, default in FIELDS:
        if name == "OLD":
            if version in (11, 12):
                out += extra[: version - 10]
            continue
        if version < since:
            continue
        if name == "LAYERS":
            out += struct.pack("<ii", 2, len(layers))
            for entry in layers:
                out += layer_entry(*entry)
            continue
        v = values.get(name, default)
        if code.startswith("S"):
            out += short_string(v, int(code[1:]))
        else:
            out += struct.pack("<" + code, v)
    return out


def offset(name, version=21):
    """Offset of a field in a file of that version."""
    o = 4
    for n, code, since, default in FIELDS:
        if n == name:
            return o
        if n == "OLD":
            o += {11: 1, 12: 2}.get(version, 0)
            continue
        if version < since:
            continue
        if n == "LAYERS":
            o += 8 + 49 * len(LAYERS)
        elif code.startswith("S"):
            o += 1 + int(code[1:])
        else:
            o += struct.calcsize("<" + code)
    raise KeyError(name)


def expected(version, values, cut=None):
    """The record a reader must find: defaults, the fields present, the
    forced values; with `cut` only fields wholly inside the first cut bytes."""
    rec = {name: default for name, code, since, default in FIELDS if code}
    complete = True
    for name, code, since, default in FIELDS:
        if not code or version < since:
            continue
        if cut is not None:
            size = 1 + int(code[1:]) if code.startswith("S") else struct.calcsize("<" + code)
            if offset(name, version) + size > cut:
                complete = False
                break
        rec[name] = values.get(name, default)
    if complete:
        if version < 17:
            rec["AncoraggioInFondazione"] = True
            rec["SeparaFerriRichiamoPareti"] = True
        if version < 20:
            rec["Tbs1FondiMonconiInferiori"] = False
        if version < 21:
            rec["EstendiIntradossoFondazione"] = False
    return rec


def fmt(v):
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, float):
        return "%.6g" % struct.unpack("<f", struct.pack("<f", v))[0]
    return str(v)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    v21 = {"Telai_Scala": 75, "FRPPilastri_Scala": 33, "FRPPilastri_NumRighe": 7, "VersioneCad": 2004,
           "LarghezzaFoglio": 420.0, "NomeStampante": "Plotter di prova", "NomeFoglio": "A3",
           "LungCommercialeBarre": 1200.0, "AncoraggioElemInferiore": True, "EstendiIntradossoFondazione": True,
           "Tbs1FondiMonconiInferiori": True, "DiamDiversiFerriRichiamo": True}
    layers21 = list(LAYERS)
    layers21[0] = ("0", 5, 0.13)              # planted at offset 531
    layers21[6] = ("Quote", 2, 0.25)
    layers21.append(("Quote ", 1, 0.7))       # a trailing blank: matches no layer
    data21 = build(21, v21, layers21[:98])
    # The count written is the layers'; the file keeps 98 entries.
    assert len(data21) == 5335, len(data21)
    assert offset("Telai_Scala") == 4 and offset("FRPPilastri_Scala") == 96
    assert offset("FRPPilastri_NumRighe") == 100 and offset("LAYERS") == 523
    assert offset("AncoraggioElemInferiore") == 5333 and offset("EstendiIntradossoFondazione") == 5334
    assert data21[531:533] == b"\x01" + b"0" and struct.unpack("<i", data21[531 + 41:531 + 45])[0] == 5
    # A file with the extra layer named "Quote " (99 entries): it is ignored.
    data21q = build(21, v21, layers21)
    v12 = {"Telai_Scala": 40, "Pilastrate_Scala": 60, "DisegnaNodo": False, "Balconi_Scala": 20,
           "AmmorsAncIntermPareti": 45, "AncoraggioInFondazione": False, "LungCommercialeBarre": 1000.0}
    data12 = build(12, v12, [], extra=b"\xaa\xbb")
    v15 = {"Telai_Scala": 30, "TelSpezzaSeDyMax": 12.5, "ArmaturaConsolidamentoTravi": 2,
           "SeparaFerriRichiamoPareti": False}
    data15 = build(15, v15, [])
    files = {"v21": data21, "v21q": data21q, "v12": data12, "v15": data15, "cut100": data21[:100], "empty": b"",
             "v99": struct.pack("<i", 99) + data21[4:]}
    for name, data in files.items():
        with open(os.path.join(folder, name + ".dat"), "wb") as f:
            f.write(data)
    recs = {"v21": expected(21, v21), "v21q": expected(21, v21), "v12": expected(12, v12),
            "v15": expected(15, v15), "cut100": expected(21, v21, cut=100), "empty": expected(21, {}, cut=0),
            "v99": expected(21, v21)}
    for name, rec in recs.items():
        for field, value in rec.items():
            print(name, field, fmt(value))
    # Layers: (file, index, colour, thickness) as a reader must find them.
    for name, entries in (("v21", layers21[:98]), ("v21q", layers21[:98]), ("v99", layers21[:98]),
                          ("v12", LAYERS), ("v15", LAYERS), ("cut100", LAYERS), ("empty", LAYERS)):
        for i in (0, 6, 53):
            print(name, "Livello%d" % i, "%s|%d|%s" % (entries[i][0], entries[i][1], fmt(float(entries[i][2]))))


if __name__ == "__main__":
    main()
