; Speed benchmark: a loop that works on memory: indexed loads and stores through X
; and Y, the stack, MUL, IDIV, read-modify-writes and BRSET. Its data sit in the
; internal RAM from $0030. Ends on WAI.
; 4000 x 250 passes of about 140 E cycles: 140 million E cycles.
        .text
        .globl _start
_start: lds     #0x00FF
        ldd     #4000
        std     0x32            ; outer count
outer:  ldx     #0x0040
        ldy     #0x0060
        ldaa    #250
        staa    0x30            ; inner count
inner:  ldaa    0,x             ; 4
        ldab    1,x             ; 4
        mul                     ; 10
        std     2,x             ; 5
        pshx                    ; 4
        ldx     #13             ; 3
        idiv                    ; 41
        stx     0x50            ; 4
        pulx                    ; 5
        addd    2,x             ; 6
        std     4,x             ; 5
        ldd     0,y             ; 6
        addd    #3              ; 4
        std     0,y             ; 6
        inc     0,x             ; 6
        brset   1,x #0x01 odd   ; 7
        inc     1,x             ; 6
odd:    dec     0x0030          ; 6
        bne     inner           ; 3
        ldd     0x32            ; 4
        subd    #1              ; 4
        std     0x32            ; 4
        bne     outer           ; 3
        wai
