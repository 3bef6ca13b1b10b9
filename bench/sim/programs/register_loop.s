; Speed benchmark: a loop on registers only (8- and 16-bit arithmetic, shifts, a
; transfer, a page-2 instruction, branches). Its only memory accesses are its own
; fetches, so its speed is the simulator's fetch and dispatch. Ends on WAI.
; 1000 x 10000 passes of 24 E cycles: 240 million E cycles (120 s of a real MCU).
        .text
        .globl _start
_start: ldy     #1000
outer:  ldx     #10000
inner:  inca                    ; 2
        adda    #7              ; 2
        tab                     ; 2
        asld                    ; 3
        addd    #0x1234         ; 4
        lsrd                    ; 3
        sba                     ; 2
        dex                     ; 3
        bne     inner           ; 3
        dey                     ; 4
        bne     outer           ; 3
        wai
