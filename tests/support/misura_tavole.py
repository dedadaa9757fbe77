"""The figures of the printed-sheet rules over every sheet under the folders
named (a run of the drawing tests kept with MOVRA_TIENI_PROVE=1, or a sheet
run's folder), by Debian's /usr/bin/python3 with python3-ezdxf:

    misura_tavole.py [--elenco] FOLDER_OR_FILE.dxf ...

A sheet is a file holding the paged output's frame (tests/support/
controllo_dxf.py, misure_foglio, the measures the DXF check holds every
sheet to). Prints the sheets, their texts and those below 1.8 mm on paper,
the median text height per kind of sheet (the name's phase suffix), the
entities outside the printable box and the sheets holding them, the texts
against its top line and their sheets, the sheets whose header extents pass the sheet, the pairs of overlapping texts and the
sheets holding them, the entities on layers the table does not declare,
the sheets of their title block alone, the dimensions that do not read the
length they measure, and the sheets not in paper millimetres. With --elenco
each sheet's faults are listed too.
"""
import os
import re
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import controllo_dxf  # noqa: E402  (the check's own measures)
import ezdxf  # noqa: E402


def file_dxf(nomi):
    tutti = []
    for n in nomi:
        if os.path.isdir(n):
            for radice, _, file in os.walk(n):
                tutti += [os.path.join(radice, f) for f in file if f.lower().endswith(".dxf")]
        else:
            tutti.append(n)
    return sorted(tutti)


def tipo_foglio(nome):
    m = re.search(r"_(\d\d_[A-Za-z]+)_\d+\.dxf$", os.path.basename(nome))
    return m.group(1) if m else "altro"


def main():
    args = sys.argv[1:]
    elenco = "--elenco" in args
    args = [a for a in args if a != "--elenco"]
    fogli = testi = piccoli = fuori = con_fuori = estensione = coppie = con_coppie = 0
    ignoti = solo = copertine = diverse = con_diverse = non_mm = sotto = con_sotto = 0
    altezze = {}
    for f in file_dxf(args):
        try:
            doc = ezdxf.readfile(f)
        except Exception as e:  # a file that cannot be read is told
            print("illeggibile:", f, repr(e))
            continue
        m = controllo_dxf.misure_foglio(doc)
        if m is None:
            continue
        fogli += 1
        testi += m["testi"]
        piccoli += len(m["testi_piccoli"])
        fuori += len(m["fuori_cornice"])
        con_fuori += bool(m["fuori_cornice"])
        sotto += len(m["sotto_cornice"])
        con_sotto += bool(m["sotto_cornice"])
        estensione += m["estensione_fuori"]
        coppie += len(m["sovrapposti"])
        con_coppie += bool(m["sovrapposti"])
        ignoti += sum(m["layer_non_definiti"].values())
        solo += m["solo_testata"]
        copertine += m["solo_testata"] and f.endswith("_01.dxf")
        diverse += len(m["quote_diverse"])
        con_diverse += bool(m["quote_diverse"])
        non_mm += m["unita_per_mm"] != 1.0 or m["insunits"] != 4
        altezze.setdefault(tipo_foglio(f), []).extend(m["altezze_mm"])
        if elenco:
            falliti, ammessi = controllo_dxf.regole_foglio(m, f)
            for x in falliti + ammessi:
                print(f"{f}: {x}")
    print(f"fogli {fogli}")
    print(f"fogli non in millimetri di carta {non_mm}")
    print(f"testi {testi}, sotto {controllo_dxf.TESTO_MINIMO_MM} mm {piccoli}")
    for k in sorted(altezze):
        if altezze[k]:
            print(f"  {k}: {len(altezze[k])} testi, mediana {statistics.median(altezze[k]):.2f} mm, "
                  f"minimo {min(altezze[k]):.2f} mm")
    print(f"entità fuori dalla cornice {fuori} in {con_fuori} fogli")
    print(f"testi a meno di {controllo_dxf.DISTACCO_CORNICE_MM} mm sotto la linea superiore della cornice "
          f"{sotto} in {con_sotto} fogli")
    print(f"fogli con $EXTMIN/$EXTMAX oltre il foglio {estensione}")
    print(f"coppie di testi sovrapposti {coppie} in {con_coppie} fogli")
    print(f"entità su layer non definiti {ignoti}")
    print(f"fogli con la sola testata {solo}, di cui primi fogli della serie {copertine}")
    print(f"quote che non leggono la lunghezza misurata {diverse} in {con_diverse} fogli")


if __name__ == "__main__":
    main()
