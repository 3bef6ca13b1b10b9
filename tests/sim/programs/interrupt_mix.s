; Interrupts from three sources while the main loop works on RAM: output compare 2
; every 1000 counts, the real-time interrupt, and the SCI transmitter sending 20
; characters from its TDRE interrupt. Each handler notes the timer count it ran at.
; For an MC68HC811E2 in single-chip mode: code and vectors in its EEPROM at $F800.
        .text
        .globl _start
_start: lds     #0x00ff
        ldx     #0x1000
        ldd     #0x0800
        std     0x18,x                  ; TOC2
        ldaa    #0x40
        staa    0x22,x                  ; TMSK1: OC2I
        staa    0x24,x                  ; TMSK2: RTII
        ldaa    #0x30
        staa    0x2b,x                  ; BAUD: 9600 at 2 MHz
        ldaa    #0x88
        staa    0x2d,x                  ; SCCR2: TIE, TE
        cli
main:   ldd     0x60                    ; work on RAM, away from the registers
        addd    #1
        std     0x60
        ldy     #0x0080
        ldaa    0,y
        adda    #3
        staa    0,y
        bra     main

compare2:
        ldd     0x0e,x                  ; TCNT
        std     0x70
        inc     0x72
        ldd     0x18,x
        addd    #1000
        std     0x18,x
        ldaa    #0x40
        staa    0x23,x                  ; clears OC2F
        rti

realtime:
        ldd     0x0e,x
        std     0x76
        inc     0x73
        ldaa    #0x40
        staa    0x25,x                  ; clears RTIF
        rti

transmit:
        ldaa    0x2e,x                  ; SCSR, then SCDR clears TDRE
        ldab    0x74
        incb
        stab    0x74
        addb    #0x40
        stab    0x2f,x
        ldd     0x0e,x
        std     0x78
        ldab    0x74
        cmpb    #20
        bne     sent
        bclr    0x2d,x #0x80            ; TIE off after the 20th
sent:   rti

        .section .vectors,"a"
        .word   transmit                ; $FFD6 SCI
        .word   0, 0, 0, 0, 0, 0, 0     ; SPI, PAI, PAO, TOF, TOC5, TOC4, TOC3
        .word   compare2                ; $FFE6 TOC2
        .word   0, 0, 0, 0              ; TOC1, TIC3, TIC2, TIC1
        .word   realtime                ; $FFF0 RTI
        .word   0, 0, 0, 0, 0, 0        ; IRQ, XIRQ, SWI, illegal, COP, clock monitor
        .word   _start                  ; $FFFE reset
